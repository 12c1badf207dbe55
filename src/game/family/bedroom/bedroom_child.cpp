/*
 * Runs the child in the bedroom: whether it is there, how large it is and how it eats. Its state
 * belongs to the family manager; CheckChildState copies it at the start and again on the events of
 * the player's keepers and of the child's growth. A meal goes from TryEat to the Eating routine,
 * which has Digest add to the growth and change the wish.
 */
#include "game/family/bedroom/bedroom_child.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/scene/subscribe_to_all.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/family/child_needs_spawner.h"
#include "game/family/family_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/player_manager.h"
#include "game/world/items/food.h"

REGISTER_COMPONENT(BedroomChild)

void BedroomChild::OnStart()
{
    // The lookups come first, since CheckChildState already needs the collider.
    animator = GetComponentInChildren<Animator>(Inactive::Include);
    needsSpawner = GetComponentInChildren<ChildNeedsSpawner>(Inactive::Include);
    col = GetComponentInChildren<Collider>(Inactive::Include);
    CheckChildState();
    Managers::player->BindToPlayer(this, &BedroomChild::OnPlayerSpawned);
    needsSpawner->ChangeNeed();
}

void BedroomChild::OnPlayerSpawned(SceneObject& player)
{
    const auto childKeeper = player.GetComponent<PlayerChildKeeper>();
    const auto wifeKeeper = player.GetComponent<PlayerWifeKeeper>();
    if (!childKeeper || !wifeKeeper) {
        Log::Error("Null ref: BedroomChild");
        return;
    }
    auto& growth = Managers::family->childLevelingData;
    SubscribeToAll(this, &BedroomChild::CheckChildState, childKeeper->MakeChildEvent, wifeKeeper->GetWifeEvent,
                   childKeeper->ChildStartEatEvent, growth.StageUpEvent, growth.ReleaseEvent);
    // A newborn has a wish from its first moment, and not the last one of the child before it.
    childKeeper->MakeChildEvent.Subscribe(this, [this] { needsSpawner->ChangeNeed(); });
}

void BedroomChild::CheckChildState()
{
    isChildActive = Managers::family->haveChild;
    // Without a child the scale stays as it was, as the mesh is hidden anyway.
    if (isChildActive)
        scaleObj->SetLocalScale(Managers::family->CurStage().childScale);
    meshObj->SetActive(isChildActive);
    col->SetEnabled(isChildActive);
}

bool BedroomChild::CanEat() const
{
    return isChildActive && Managers::family->childStageLvl() == FamilyManager::baby;
}

bool BedroomChild::TryEat(Food& food, std::function<void()> endAction)
{
    // A refusal drops endAction without running it, so the caller has to act on the false.
    if (!CanEat())
        return false;
    StartRoutine(Eating(food, std::move(endAction)));
    return true;
}

// The food comes as a Ref and the action by value, because the routine runs on after TryEat has
// returned.
Routine BedroomChild::Eating(Ref<Food> food, std::function<void()> endAction)
{
    ++meals;
    animator->SetBool("isEating", true);
    food->Pick(*slotToPick);
    Routine bites = food->Eating(eatInterval, [this, food] { Digest(*food); });
    co_await bites;
    --meals;
    // With two meals under way, the first to end leaves the count at 1, and the animation goes on
    // until the second ends.
    animator->SetBool("isEating", IsEating());
    endAction();
}

void BedroomChild::Digest(const Food& food)
{
    // The child may be gone before the meal is over; the meal still runs to its end but adds
    // nothing.
    if (!isChildActive)
        return;
    Managers::family->GrowChild(food.ExpPerUse(), NeedMetBy(food.Type()));
    needsSpawner->ChangeNeed();
}
