#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/scene/reflection.h"

/// Plays its object's particles in time with the animator above it, with no help from the creature's rules.
class AnimatorEffect : public Component {
    void OnStart() override
    {
        particles = GetComponent<Particles>();
        animator = GetComponentInParent<Animator>();
        animator->TriggerEvent.Subscribe(this, [this](std::string_view name) {
            if (name == trigger)
                particles->Play();
        });
    }

    void OnFrame() override
    {
        if (!during.empty() && animator->GetBool(during))
            particles->Play();
        else if (!during.empty())
            particles->Stop();
        if (!after.empty() && std::exchange(wasTrue, animator->GetBool(after)) && !wasTrue)
            particles->Play();
    }

    std::string trigger;
    /// A boolean, for an effect that loops.
    std::string during;
    /// A boolean that turns false, as on landing.
    std::string after;
    FIELDS(trigger, during, after)

    bool wasTrue = false;
    Ref<Particles> particles;
    Ref<Animator> animator;
};

REGISTER_COMPONENT(AnimatorEffect)
