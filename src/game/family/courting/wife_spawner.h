#pragma once

#include "engine/scene/component.h"

class WildWife;

/// Keeps the mice to be courted, which lie below it, in the world for as long as the player can marry.
class WifeSpawner : public Component {
public:
    /// Raised at every check, whether or not anything changed.
    Event<> ChangeWifeStateEvent;

    bool isWifesActive() const { return areWivesOut; }
    const std::vector<Ref<WildWife>>& WildWifes();

    void CheckWifeNeed();
    void ChangeWifesState(bool enabled);

private:
    void OnCreate() override;
    void OnPlayerSpawned(SceneObject& player);

    bool areWivesOut = true;
    std::vector<Ref<WildWife>> _wildWifes;
    OPERATIONS(CheckWifeNeed)
};
