#pragma once

#include "engine/scene/component.h"

class Animator;
class ChildNeedsSpawner;
class Food;

/// The child at home, there for as long as there is a child. As a baby it eats what it is given.
class BedroomChild : public Component {
public:
    bool IsEating() const { return meals > 0; }
    bool CanEat() const;
    /// `endAction` runs when the meal is over, whether or not it counted.
    bool TryEat(Food& food, std::function<void()> endAction);
    void CheckChildState();

private:
    void OnStart() override;
    void OnPlayerSpawned(SceneObject& player);
    Routine Eating(Ref<Food> food, std::function<void()> endAction);
    void Digest(const Food& food);

    Ref<Animator> animator;
    Ref<ChildNeedsSpawner> needsSpawner;
    Ref<Collider> col;
    Ref<SceneObject> meshObj;
    Ref<SceneObject> scaleObj;
    Ref<SceneObject> slotToPick;
    bool isChildActive = false;
    float eatInterval = 2;
    /// A quick parent can hand over a second morsel before the first is gone.
    int meals = 0;
    FIELDS(meshObj, scaleObj, slotToPick, isChildActive, eatInterval)
};
