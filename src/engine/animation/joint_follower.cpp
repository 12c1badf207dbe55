/*
 * Finds the model and animator above it at the start, or logs an error and switches itself off,
 * then places its object on the posed joint late in each frame.
 */
#include "engine/animation/joint_follower.h"

#include "engine/animation/animator.h"
#include "engine/graphics/model_renderer.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"

REGISTER_COMPONENT(JointFollower)

void JointFollower::OnStart()
{
    renderer = Object().Parent()->GetComponent<ModelRenderer>();
    animator = GetComponentInParent<Animator>();
    if (!renderer || !animator || !renderer->GetModel()->FindJoint(joint)) {
        Log::Error(Object().Path() + " has no animated joint '" + joint + "' to follow");
        SetEnabled(false);
    }
}

void JointFollower::OnLateFrame()
{
    const Model& model = *renderer->GetModel();
    const int index = model.FindJoint(joint).value_or(0);
    const Mat4& matrix = animator->SkinMatrices(model)[index];
    // The matrix carries the joint's rest position to its posed one. Only two of its axes set the
    // rotation, and the object keeps its own scale.
    Object().SetLocal(
        {matrix * Vec4(model.Joints()[index].position, 1), LookRotation(matrix[2], matrix[1]), Object().LocalScale()});
}
