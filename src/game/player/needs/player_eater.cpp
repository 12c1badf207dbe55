/*
 * Runs hunger and thirst, and the meals and drinks that answer them. Trigger callbacks keep the
 * lists of food, heaps and water within reach, while item events track what is in the paws. Meals
 * and drinks run as routines that take effect only at their end, so stopping one early grants
 * nothing. Satiety and the drink cooldown live in the player manager, and events tell listeners
 * when to ask again.
 */
#include "game/player/needs/player_eater.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/actions/player_picker.h"
#include "game/player/near_list.h"
#include "game/player/needs/need_timer.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/food.h"
#include "game/world/items/water.h"
#include "game/world/spawning/scaling.h"

REGISTER_COMPONENT(PlayerEater)

void PlayerEater::Init()
{
    myDamageTaker = GetComponent<PlayerDamageTaker>();
    myPicker = GetComponent<PlayerPicker>();
    IItemUserExt::InitItemUser(*this);
}

void PlayerEater::OnFrame()
{
    // The timer is asked first, so it keeps running while the mouse is dead and the ticks that
    // fall due then are dropped.
    if (IsTickDue(satietyDecCooldown, satietyDecInterval) && !myDamageTaker->IsDead())
        GetHungrier();
    // The counter stops once thirst sets in, so GetThirstier announces thirst once and not again
    // until a drink resets it.
    if (!IsThirst())
        GetThirstier();
}

void PlayerEater::OnRespawn()
{
    // Tops satiety up to half and never lowers it: with a maximum of 100, 20 becomes 50 and 70
    // stays.
    if (const float missing = _maxSatiety / 2 - CurSatiety(); missing > 0)
        SatietyChange(missing);
}

float PlayerEater::CurSatiety() const
{
    return Managers::player->curSatietyPercent * _maxSatiety;
}

void PlayerEater::SatietyChange(float amount)
{
    Managers::player->curSatietyPercent = Clamp(CurSatiety() + amount, 0.0f, _maxSatiety) / _maxSatiety;
    satietyChangeEvent.Raise();
    Oskren::Input::FireQuestEvent(QuestEventType::SatisfyHunger);
}

float PlayerEater::SatietyDecValue() const
{
    // The Gold skin's value is the factor itself, not the part taken off: 0.3 leaves 30 percent of
    // the usual change.
    const float skinFactor = Managers::skin->IsWorn(SkinType::Gold) ? Managers::skin->gold_hungryReduce : 1;
    return satietyDecValue * (IsThirst() ? thirstSatietyDec : 1) * skinFactor;
}

void PlayerEater::GetHungrier()
{
    SatietyChange(SatietyDecValue());
    // The clamp in SatietyChange makes an empty stomach exactly 0, so the comparison is reliable.
    // The tick that empties it already hurts.
    if (CurSatiety() == 0)
        myDamageTaker->TakeDamage(this, myDamageTaker->PercentOfMax(hpDecPerc), false);
}

bool PlayerEater::IsDrinkAbilityReady() const
{
    return Managers::player->drinkAbilityCooldown >= drinkAbilityInterval;
}

bool PlayerEater::IsThirst() const
{
    // Readiness and thirst read the same counter. With the default intervals a drink is possible
    // again after 15 seconds, and thirst begins after 300.
    return Managers::player->drinkAbilityCooldown >= thirstInterval;
}

void PlayerEater::GetThirstier()
{
    const bool wasReady = IsDrinkAbilityReady();
    Managers::player->drinkAbilityCooldown += Time::Delta();
    if (!wasReady && IsDrinkAbilityReady()) {
        DrinkAbilityEvent.Raise();
        NearWaterEvent.Raise();
    }
    if (IsThirst()) {
        ThirstEvent.Raise();
        NearWaterEvent.Raise();
    }
}

void PlayerEater::OnTriggerEnter(Collider& other)
{
    const Layer layer = other.Object().GetLayer();
    if (ItemsMask.Contains(layer)) {
        if (const auto food = other.GetComponent<Food>())
            AddNearFood(*food);
    } else if (layer == waterLayer) {
        if (const auto water = other.GetComponent<Water>()) {
            AddOnce(watersInReach, *water);
            // The latest water entered is the one to drink from, even while others are still in
            // reach.
            nearWater = water;
            NearWaterEvent.Raise();
        }
    } else if (const auto heap = other.GetComponent<StorageHeap>()) {
        // A heap's stock is checked on entry, so one that is empty at that moment is not listed.
        if (heap->itemToEat && heap->CurCount() > 0 && AddOnce(nearFoodHeaps, *heap))
            NearFoodUpdateEvent.Raise();
    }
}

void PlayerEater::OnTriggerExit(Collider& other)
{
    if (const auto food = other.GetComponent<Food>())
        RemoveNearFood(*food);
    if (const auto water = other.GetComponent<Water>(); water && Remove(watersInReach, *water)) {
        // Falls back to the most recently entered water that is left: after entering A, B and C,
        // leaving C selects B, and leaving A then changes nothing.
        nearWater = watersInReach.empty() ? nullptr : watersInReach.back();
        NearWaterEvent.Raise();
    }
    if (const auto heap = other.GetComponent<StorageHeap>(); heap && Remove(nearFoodHeaps, *heap))
        NearFoodUpdateEvent.Raise();
}

void PlayerEater::AddNearFood(Food& food)
{
    // Food that vanishes where it lies never leaves the trigger.
    if (AddOnce(nearFood, food))
        food.DestroyEvent.Subscribe(this, &PlayerEater::RemoveNearFood);
    NearFoodUpdateEvent.Raise();
}

void PlayerEater::RemoveNearFood(Item& food)
{
    // Unsubscribes only if the food was listed, which matches the single subscription made when it
    // was added.
    if (Remove(nearFood, food))
        food.DestroyEvent.Unsubscribe(this);
    NearFoodUpdateEvent.Raise();
}

void PlayerEater::OnItemEvent(ItemEventType kind, Item& item)
{
    auto* food = dynamic_cast<Food*>(&item);
    if (kind == ItemEventType::PICK) {
        pickedItem = item;
        pickedFood = food;
        if (food)
            RemoveNearFood(*food);
    } else if (HasAny(kind, ItemEventType::DROP | itemLostMask)) {
        // Must come before EmptyPaws, because stopping a meal needs pickedFood.
        UndoEat();
        EmptyPaws();
        // Dropped food is listed at once, without waiting for a trigger event. AddOnce discards
        // the duplicate if one follows.
        if (food && kind == ItemEventType::DROP)
            AddNearFood(*food);
    }
    NearWaterEvent.Raise();
}

void PlayerEater::EmptyPaws()
{
    pickedItem = nullptr;
    // Food in the paws rules out eating from a heap, so listeners are told only when some was
    // really let go.
    if (std::exchange(pickedFood, nullptr))
        NearFoodUpdateEvent.Raise();
    NearWaterEvent.Raise();
}

Ref<Food> PlayerEater::FirstWholesomeFood() const
{
    const auto food = std::ranges::find_if(nearFood, [](auto& each) { return each->Type() != ItemType::MushroomBad; });
    return food == nearFood.end() ? nullptr : *food;
}

Ref<Food> PlayerEater::GetFoodFromList()
{
    const Ref<Food> food = FirstWholesomeFood();
    if (food) {
        ItemEvent.Raise(ItemEventType::LOST, *food);
        RemoveNearFood(*food);
    }
    return food;
}

Ref<Food> PlayerEater::TryGiveFood()
{
    // A copy, because EmptyPaws clears pickedFood before the food is returned.
    const Ref<Food> food = pickedFood;
    if (food) {
        ItemEvent.Raise(ItemEventType::LOST, *food);
        EmptyPaws();
    }
    return food;
}

bool PlayerEater::TryEat()
{
    if (!pickedFood || isEating)
        return false;
    BeginMeal();
    return true;
}

bool PlayerEater::TryEatFromHeap()
{
    if (!CanEatFromHeap() || myPicker->IsItemPicked())
        return false;
    // Picks the heap whose food lies nearest. The list cannot be empty here, since CanEatFromHeap
    // has checked it.
    choosenHeap = std::ranges::min(nearFoodHeaps, {},
                                   [&](auto& heap) { return Distance(Position(), heap->itemToEat->Position()); });
    const Ref<Food> food = choosenHeap->TryGetFood();
    if (!myPicker->TryPickItemFromStorage(food))
        return false;

    pickedFood = food;
    // Set before the meal starts, as Eat reads it for the quest, and IsFoodPicked uses it to leave
    // heap food out.
    isEatingFromHeap = true;
    BeginMeal();
    if (choosenHeap->CurCount() <= 0)
        Remove(nearFoodHeaps, *choosenHeap);
    NearFoodUpdateEvent.Raise();
    return true;
}

void PlayerEater::BeginMeal()
{
    isEating = true;
    meal = StartRoutine(Eating());
}

// Clears the animation itself only when the meal runs to its end. A stopped routine never gets
// past the await, so UndoEat clears it instead.
Routine PlayerEater::Eating()
{
    _animator->SetBool("isEating", true);
    Routine bites = pickedFood->Eating(eatInterval, [this] { Eat(); });
    co_await bites;
    _animator->SetBool("isEating", false);
}

bool PlayerEater::UndoEat()
{
    if (!pickedFood || !isEating)
        return false;
    isEating = false;
    meal.Stop();
    pickedFood->StopEating();
    _animator->SetBool("isEating", false);
    return true;
}

bool PlayerEater::TryUndoEatFromHeap()
{
    if (!UndoEat())
        return false;
    isEatingFromHeap = false;
    if (choosenHeap) {
        choosenHeap->UndoGetFood();
        // TryEatFromHeap drops a heap when its last food is taken, so the returned food has to
        // bring it back into the list.
        AddOnce(nearFoodHeaps, *choosenHeap);
    }
    // UndoEat leaves pickedFood set, and it must stay so until the food has been destroyed.
    pickedFood->SelfDestroy();
    EmptyPaws();
    return true;
}

/// The last bite. The food removes itself afterwards, whether or not the mouse has lived to enjoy it.
void PlayerEater::Eat()
{
    Food& food = *pickedFood;
    if (myDamageTaker->IsDead()) {
        ItemEvent.Raise(ItemEventType::LOST, food);
    } else {
        ItemEvent.Raise(ItemEventType::EAT, food);
        Digest(food);
        EatEvent.Raise();
        if (isEatingFromHeap)
            Oskren::Input::FireQuestEvent(QuestEventType::SpendItem);
        Oskren::Input::FireAchievementEvent(AchievementType::Eating, ItemAchievementEventArgs(food.Type(), 1));
    }
    isEating = false;
    isEatingFromHeap = false;
    EmptyPaws();
}

void PlayerEater::Digest(Food& food)
{
    // Food values are percentages of the boosted maximum: 20 with a maximum of 150 restores 30.
    const float health = myDamageTaker->PercentOfMax(food.HealthPerEat());
    if (health > 0) {
        myDamageTaker->RestoreHealth(health);
    } else {
        poisonParticle->Play();
        myDamageTaker->TakeDamage(this, health, false);
    }
    Managers::player->levelingData.ExpGain(food.ExpPerUse());
    if (food.SatietyPerEat() != 0)
        SatietyChange(food.SatietyPerEat() * _maxSatiety / 100);
}

bool PlayerEater::TryDrink()
{
    if (!CanDrink())
        return false;
    // The routine gets its own reference to the water, so moving on to another spot does not
    // change which one is drunk.
    drink = StartRoutine(Drinking(nearWater));
    return true;
}

bool PlayerEater::TryUndoDrink()
{
    if (!isDrinking)
        return false;
    // The cooldown is reset only in Drink, so after breaking off the mouse may try again at once.
    drink.Stop();
    SetDrinking(false);
    return true;
}

Routine PlayerEater::Drinking(Ref<Water> water)
{
    SetDrinking(true);
    for (int left = StepsIn(drinkInterval); left > 0; --left)
        co_await NextStep();
    // The statue's healing must not bring a dying mouse back.
    if (!myDamageTaker->IsDead())
        Drink(*water);
    SetDrinking(false);
}

void PlayerEater::Drink(const Water& water)
{
    // Reset before the events below, so that their listeners already see the ability spent and the
    // thirst gone.
    Managers::player->drinkAbilityCooldown = 0;
    SatietyChange(water.SatietyPerDrink() * _maxSatiety / 100);
    if (Managers::holes->IsStatueBuilt(ConstructionType::Forest_WaterStorage_Statue))
        myDamageTaker->RestoreHealth(myDamageTaker->MaxHealth() * Managers::holes->waterstorage_HealthRestore);
    Managers::player->levelingData.ExpGain(water.ExpPerDrink());
    Oskren::Input::FireQuestEvent(QuestEventType::SatisfyThirst);
    DrinkAbilityEvent.Raise();
    ThirstEvent.Raise();
}

void PlayerEater::SetDrinking(bool value)
{
    _animator->SetBool("isDrinking", value);
    // Changed before the event, because CanDrink depends on it.
    isDrinking = value;
    NearWaterEvent.Raise();
}
