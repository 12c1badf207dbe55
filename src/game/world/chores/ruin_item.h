#pragma once

#include "engine/scene/component.h"
#include "game/world/spawning/respawnable.h"

class Particles;

NAMED_FLAGS(RuinItemType, None = 0, RuinItem1 = 1, RuinItem2 = 2, RuinItem3 = 4, RuinItem4 = 8, RuinItem5 = 16,
            RuinItem6 = 32)

/// Something to gnaw to bits. The bits lie about for a while, and then it goes back to its spawner.
class RuinItem : public Component, public IRespawnable {
public:
    Ref<Collider> Col;

    bool IsRuined() const { return isRuined; }
    float ExpPerRuin() const { return expPerRuin; }

    /// Gnaws for some seconds and then calls `OnSuccess`, unless undone first. The gnawer runs it as its own routine.
    Routine Ruining(float duration, std::function<void(RuinItem&)> OnSuccess);
    void UndoRuining();
    void OnRespawn() override;

private:
    void SetRuined(bool value);
    void ShowGnawing(bool isGnawed);
    Routine RemoveLater();

    bool isRuined = false;
    float expPerRuin = 0;
    float ruinedUnspawnInterval = 15;
    Ref<SceneObject> GoodObj;
    Ref<SceneObject> RuinedObj;
    Ref<Particles> gnawEffect; ///< Optional.
    bool isStopped = false;
    FIELDS(isRuined, expPerRuin, ruinedUnspawnInterval, GoodObj, RuinedObj, Col, gnawEffect)
};
