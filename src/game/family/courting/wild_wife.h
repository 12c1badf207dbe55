#pragma once

#include "game/family/player_wife_keeper.h"

class ModelRenderer;

/// A mouse that waits to be courted. She can be seen and touched only while the player is near.
class WildWife : public Component, public IWifeBehaviour {
public:
    void ChangeWifeState(bool enabled);
    void CheckDisable();

private:
    void OnCreate() override;
    void OnFrame() override;

    float checkInterval = 2;
    float checkCooldown = 0;
    Ref<SceneObject> canvasObj;
    Ref<ModelRenderer> _rend;
    Ref<Collider> _col;
    FIELDS(checkInterval, canvasObj)
};
