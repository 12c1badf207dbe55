#pragma once

#include "engine/scene/component.h"

class Animator;
class ModelRenderer;

/// Keeps its object on a joint of the model that its parent shows: the mouth that carries, the head under a halo.
class JointFollower : public Component {
private:
    void OnStart() override;
    void OnLateFrame() override;

    std::string joint;
    FIELDS(joint)

    Ref<ModelRenderer> renderer;
    Ref<Animator> animator;
};
