#pragma once

#include "engine/scene/component.h"
#include "game/player/item_user.h"
#include "game/world/spawning/respawnable.h"

class Animator;
class Food;
class Particles;
class PlayerDamageTaker;
class PlayerPicker;
class StorageHeap;
class Water;

/// The mouse's hunger and thirst: it knows the food and water within reach, eats, drinks and starves.
class PlayerEater : public Component, public IItemUser, public IRespawnable {
public:
    Event<> satietyChangeEvent;
    Event<> EatEvent;
    Event<> NearFoodUpdateEvent;
    /// `CanDrink` may have changed.
    Event<> NearWaterEvent;
    Event<> DrinkAbilityEvent;
    Event<> ThirstEvent;

    float CurSatiety() const;
    float MaxSatiety() const { return _maxSatiety; }
    void SatietyChange(float amount);

    bool IsFoodPicked() const { return pickedFood && !isEatingFromHeap; }
    bool HaveNearFood() const { return !nearFood.empty(); }
    bool HaveNearHeaps() const { return !nearFoodHeaps.empty(); }
    bool CanEatFromHeap() const { return !pickedFood && HaveNearHeaps(); }
    bool IsEatingFromHeap() const { return isEatingFromHeap; }
    float EatInterval() const { return eatInterval; }
    bool TryEat();
    /// The food stays in the paws, whole.
    bool UndoEat();
    bool TryEatFromHeap();
    /// The food goes back to its heap.
    bool TryUndoEatFromHeap();

    bool HaveNotPoisonFood() const { return FirstWholesomeFood() != nullptr; }
    /// Gives up the first food within reach that is safe to eat, for a follower.
    Ref<Food> GetFoodFromList();
    /// Gives up the food in the paws.
    Ref<Food> TryGiveFood();

    Ref<Water> NearWater() const { return nearWater; }
    bool HaveNearWater() const { return nearWater != nullptr; }
    bool IsDrinkAbilityReady() const;
    bool IsThirst() const;
    bool CanDrink() const { return HaveNearWater() && IsDrinkAbilityReady() && !isDrinking && !pickedItem; }
    float DrinkInterval() const { return drinkInterval; }
    bool IsDrinking() const { return isDrinking; }
    bool TryDrink();
    bool TryUndoDrink();

    void OnItemEvent(ItemEventType kind, Item& item) override;
    void OnRespawn() override;

private:
    void Init();
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float SatietyDecValue() const;
    void GetHungrier();
    void GetThirstier();

    void AddNearFood(Food& food);
    void RemoveNearFood(Item& food);
    Ref<Food> FirstWholesomeFood() const;
    void EmptyPaws();

    void BeginMeal();
    Routine Eating();
    void Eat();
    void Digest(Food& food);

    Routine Drinking(Ref<Water> water);
    void Drink(const Water& water);
    void SetDrinking(bool value);

    Ref<Animator> _animator;
    Ref<PlayerDamageTaker> myDamageTaker;
    Ref<PlayerPicker> myPicker;
    Ref<Particles> poisonParticle;

    float _maxSatiety = 100;
    float satietyDecInterval = 1;
    float satietyDecCooldown = 0;
    float satietyDecValue = 0;
    /// Percent of the maximum health that each tick on an empty stomach costs.
    float hpDecPerc = 0.01f;

    LayerMask ItemsMask = LayerMask::Of({"Item"});
    std::vector<Ref<Food>> nearFood;
    std::vector<Ref<StorageHeap>> nearFoodHeaps;
    Ref<Food> pickedFood;
    Ref<Item> pickedItem;
    Ref<StorageHeap> choosenHeap;
    float eatInterval = 1;
    bool isEating = false;
    bool isEatingFromHeap = false;
    RoutineHandle meal;

    Layer waterLayer = Layer::Named("Water");
    Ref<Water> nearWater;
    /// A stream is many overlapping places to drink, and leaving one is not leaving the stream.
    std::vector<Ref<Water>> watersInReach;
    float drinkInterval = 2;
    float drinkAbilityInterval = 15;
    float thirstInterval = 300;
    /// How much faster a thirsty mouse gets hungry.
    float thirstSatietyDec = 1.2f;
    bool isDrinking = false;
    RoutineHandle drink;

    static constexpr ItemEventType itemLostMask = ItemEventType::DEPOSIT | ItemEventType::LOST;

    FIELDS(_animator, poisonParticle, _maxSatiety, satietyDecInterval, satietyDecValue, hpDecPerc, ItemsMask, nearFood,
           nearFoodHeaps, pickedFood, eatInterval, isEating, nearWater, drinkInterval, drinkAbilityInterval,
           thirstInterval, thirstSatietyDec, isDrinking)
    OPERATIONS(Init)
};
