#pragma once

#include "engine/scene/component.h"

class BedroomChild;
class PlayerEater;
class PlayerWifeKeeper;

/// Makes the child and feeds the baby; at each sleep collects the grown child's love, or lets it leave home.
class PlayerChildKeeper : public Component {
public:
    Event<> MakeChildEvent;
    /// The baby has begun a meal that the player gave it.
    Event<> ChildStartEatEvent;
    Event<> ChildEndEatEvent;
    /// The child's love has been turned into resources.
    Event<> SpendLoveEvent;
    Event<> ChildReleaseEvent;
    /// The child in the bedroom has come within reach, or left it.
    Event<> NearChildEvent;

    bool CanMakeChild() const;
    bool TryMakeChild();
    bool CanGiveFood() const;
    bool TryGiveFood();

private:
    void Init();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<BedroomChild> ChildOf(const Collider& collider) const;
    void OnMealEnd();
    void SpendLove();
    void CheckChildRelease();

    Ref<PlayerWifeKeeper> wifeKeeper;
    Ref<PlayerEater> eater;
    Ref<BedroomChild> nearChild;
    Layer nearChildLayer = Layer::Named("AI");

    FIELDS(nearChild)
    OPERATIONS(Init)
};
