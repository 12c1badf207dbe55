#pragma once

#include "engine/scene/component.h"
#include "game/world/spawning/respawnable.h"

class ModelRenderer;
class PlayerDamageTaker;

/// The snow on the fur while the heat lies from `minVal` to `maxVal`.
struct DecalText {
    /// How thickly the fur is flecked, from 0 to 1.
    float texture = 0;
    float minVal = 0;
    float maxVal = 0;

    FIELDS(texture, minVal, maxVal)
};

/// The mouse's heat: in winter it drains in the open forest and comes back under any roof.
class PlayerWarmBody : public Component, public IRespawnable {
public:
    Event<> ChangeHeatEvent;

    float CurHeat() const;
    float MaxHeat() const { return _maxHeat; }
    /// Losing more than is left hurts.
    void ChangeHeat(float amount);

    void OnRespawn() override;

private:
    void Init();
    void OnFrame() override;
    void Freeze();
    void ShowSnow();

    Ref<PlayerDamageTaker> damageTaker;
    Ref<ModelRenderer> meshRend;
    std::vector<DecalText> snowDecals;
    float _maxHeat = 100;
    float heatDecInterval = 1;
    float heatDecValue = 0;
    float healthDecValue = -2;
    float heatIncInterval = 0.02f;
    float heatIncValue = 0.1f;
    float curCooldown = 0;
    FIELDS(meshRend, snowDecals, _maxHeat, heatDecInterval, heatDecValue, healthDecValue, heatIncInterval, heatIncValue)
    OPERATIONS(Init, ChangeHeat)
};
