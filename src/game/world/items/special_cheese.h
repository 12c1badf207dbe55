#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/ui/audio/audio_clip_volume.h"

class SoundSource;

/// A piece of gold cheese, collected by touching it. Its first child is its model, shown only near the mouse.
class SpecialCheese : public Component {
public:
    float ExpForPick() const { return expForPick; }
    SceneObject& MeshObj() const { return Object().Child(0); }

    void PickCheese();
    void SelfDestroy();

private:
    void OnFrame() override;

    float expForPick = 10;
    Ref<SoundSource> audioSource;
    AudioClipVolume pickClip;
    float rendUpdateInterval = 1;
    float rendUpdateCooldown = 0;
    FIELDS(expForPick, audioSource, pickClip, rendUpdateInterval)
};

/// Places the gold cheese that has not been collected, one piece for each spawn point below it.
class SpecialCheeseSpawner : public Component {
    void OnStart() override;
    void SetUp();
    void Spawn(const SceneObject& point, size_t index);

    Asset<Template> prefab;
    Ref<SceneObject> objectPool;
    FIELDS(prefab, objectPool)
};
