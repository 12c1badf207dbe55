/*
 * Carries out the orders to eat, drink, gnaw and come when called. A Try method checks that the
 * follower is free, stores what the order needs and starts its routine, so true means that it has
 * set off, not that it has finished. The routines walk, stop and face the spot, act, and go back
 * to following. AbandonOrder undoes an order that is broken off, and it tells what is still open
 * from the members that a finished order has emptied.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/input.h"
#include "game/family/followers/family_follower.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/items/food.h"
#include "game/world/items/water.h"

bool FamilyFollower::TryEat(Food* food)
{
    // With the default canActionMask a follower that is busy with an order takes no other.
    if (!food || !CanEat())
        return false;
    food->GetComponentInChildren<Collider>()->SetEnabled(false);
    // Dropped food does not last, and may be gone before the follower gets there.
    food->DestroyEvent.Subscribe(this, &FamilyFollower::OnFoodGone);
    targetFood = food;
    foodPlace = food->Position();
    ChangeState(FollowerState::EATING, Eating());
    return true;
}

Routine FamilyFollower::Eating()
{
    // The ground below food on a ledge can be reached, so the food's own place is tried first.
    if (navAgent->CalculatePath(foodPlace, curPath) && curPath.status == PathStatus::Complete) {
        Routine walk = WalkTo([this] { return foodPlace; }, followStoppingDist);
        co_await walk;
    }
    // This also sends a failed first test to the branch that gives the food back. curPath is a
    // member, so after a walk its present status counts.
    if (curPath.status == PathStatus::Complete) {
        Routine stop = StopAndFace(foodPlace);
        co_await stop;
        targetFood->Pick(*slotToPick);
        isItemPicked = true;
        animator->SetBool("isEating", true);
        Routine bites = targetFood->Eating(eatInterval, [this] {
            // Letting go ends the subscription to DestroyEvent, so the end of eaten food no longer
            // reaches OnFoodGone.
            OnFoodEated(*LetGoOfFood());
            Oskren::Input::FireAchievementEvent(AchievementType::HappyFamily);
        });
        co_await bites;
    } else {
        // This empties targetFood, so a second call for the same order would do nothing.
        AbandonOrder(FollowerState::EATING);
    }
    Follow();
}

void FamilyFollower::OnFoodGone()
{
    // The food is let go before the change of state, so that AbandonOrder has nothing left to
    // drop.
    LetGoOfFood();
    Follow();
}

Ref<Food> FamilyFollower::LetGoOfFood()
{
    // Needs a food in targetFood; callers make sure of that.
    targetFood->DestroyEvent.Unsubscribe(this);
    isItemPicked = false;
    return std::exchange(targetFood, nullptr);
}

bool FamilyFollower::TryDrink(Water* water, Vec3 pos)
{
    if (!water || !CanDrink())
        return false;
    ChangeState(FollowerState::DRINKING, Drinking(water, pos));
    return true;
}

Routine FamilyFollower::Drinking(Ref<Water> targetWater, Vec3 drinkPos)
{
    Routine walk = WalkTo([drinkPos] { return drinkPos; }, followStoppingDist);
    co_await walk;
    Routine stop = StopAndFace(drinkPos);
    co_await stop;
    animator->SetBool("isDrinking", true);
    co_await Seconds(drinkInterval);
    OnWatedDrinked(*targetWater);
    Oskren::Input::FireAchievementEvent(AchievementType::HappyFamily);
    // The wait for the next drink starts here and not at the order, so a drink broken off on the
    // way costs nothing.
    drinkAbilityCooldown = 0;
    Follow();
}

bool FamilyFollower::TryRuin(RuinItem* item)
{
    if (!item || !CanRuin())
        return false;
    targetRuinItem = item;
    ChangeState(FollowerState::RUINING, Ruining());
    return true;
}

/// The thing's own time runs from the order on, and that is what earns the reward; the gnawing is only seen.
Routine FamilyFollower::Ruining()
{
    // The nearest point is fixed once, from where the follower stands at the order. It stops short
    // of that side by 2 + 1 = 3 with the default values, then turns to the middle.
    const Vec3 surface = targetRuinItem->Col->Bounds().ClosestPoint(Position());
    const Vec3 middle = targetRuinItem->Position();
    gnawing = StartRoutine(targetRuinItem->Ruining(ruinInterval, [this](RuinItem& item) { OnItemRuined(item); }));
    Routine walk = WalkTo([surface] { return surface; }, ruinStopDist + SpawnScale());
    co_await walk;
    Routine stop = StopAndFace(middle);
    co_await stop;
    animator->SetBool("isRuining", true);
    co_await Seconds(ruinInterval);
    Follow();
}

bool FamilyFollower::TryCall(std::function<void()> endAction)
{
    if (!CanCall())
        return false;
    callEndAction = std::move(endAction);
    ChangeState(FollowerState::CALLING, Calling());
    return true;
}

Routine FamilyFollower::Calling()
{
    // The player's place is asked for through a function, so the walk can keep up with a player
    // who moves.
    Routine walk = WalkTo([this] { return PlayerPos(); }, callingStopDist);
    co_await walk;
    Routine stop = StopAndFace(PlayerPos());
    co_await stop;
    // The member is emptied before the action runs, so an action that changes the state cannot
    // cause itself to run again from AbandonOrder.
    if (callEndAction)
        std::exchange(callEndAction, nullptr)();
    // The action may have given the follower another state, which Follow would overwrite.
    if (cur_state == FollowerState::CALLING)
        Follow();
}

void FamilyFollower::AbandonOrder(FollowerState order)
{
    if (order == FollowerState::EATING && targetFood) {
        const Ref<Food> food = LetGoOfFood();
        food->StopEating();
        food->Drop();
        // A drop allows for the height of a grown mouse's mouth, which would bury food that was held lower.
        food->Object().SetPosition(foodPlace);
    } else if (order == FollowerState::RUINING && gnawing) {
        gnawing.Stop();
        // The caller of a broken-off call still gets its end action, except while the follower is
        // on a link.
        targetRuinItem->UndoRuining();
    } else if (order == FollowerState::CALLING && callEndAction && !navAgent->IsOnLink()) {
        std::exchange(callEndAction, nullptr)();
    }
}
