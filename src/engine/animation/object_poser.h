#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/ref.h"

#include <span>

class SceneObject;

/// A clip's share in a pose.
struct ClipSample {
    const Clip* clip;
    float moment;
    float weight;
};

/// Plays clips on objects and widgets: a track moves "self" or the descendant that it names, from where it first stood.
class ObjectPoser {
public:
    void Pose(SceneObject& self, std::span<const ClipSample> samples);

private:
    struct Target {
        std::string name;
        Ref<SceneObject> object;
        Transform rest;
        Posture posture{};
        bool moves = false;
        bool fades = false;
    };

    Target& TargetOf(SceneObject& self, const Clip::Track& track);

    std::vector<Target> targets;
};
