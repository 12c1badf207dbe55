#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/asset.h"

/// Which clips an `Animator` plays for which parameters, from data/controllers (docs/animation.md).
struct AnimatorController {
    static constexpr std::string_view catalogue = "controllers";

    struct Gait {
        float speed;
        const Clip* clip;
    };
    struct Cue {
        std::string parameter;
        const Clip* clip;
    };

    explicit AnimatorController(const Node& description);

    /// A controller without a model moves objects and widgets instead of joints.
    bool movesObjects;
    float blendSeconds;
    /// Blended by the float "speed", slowest first; the first is the creature standing still.
    std::vector<Gait> gaits;
    /// Added to everything but a held clip.
    std::vector<const Clip*> always;
    /// While its boolean is true, each is added to the moving gaits and takes the place of standing still.
    std::vector<Cue> postures;
    /// The first whose boolean is true takes the place of the gaits.
    std::vector<Cue> during;
    /// Added once to whatever else is playing, at a trigger.
    std::vector<Cue> once;
    /// Takes the place of everything from a trigger until the next of these; no clip lets go.
    std::vector<Cue> hold;
};
