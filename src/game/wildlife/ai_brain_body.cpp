/*
 * Carries out what the states ask of the body: choosing patrol points, crossing links, facing the
 * player, and growing or shrinking the model. For a far patrolling animal, RenderDisabling starts
 * a scaling to zero, and when that is done SetRendered turns off model, animator and agent
 * together. Patrol then idles on isRenderDisabled until the player is near or another state wakes
 * the body.
 */
#include "game/wildlife/ai_brain.h"

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/random.h"
#include "game/player/damage_taker.h"
#include "game/wildlife/walking.h"
#include "game/world/spawning/scaling.h"

Ref<HabitatZone> AIBrain::NextPatrolZone(HabitatZone& current)
{
    // Lowered before the draw, so the longer the animal stays in a zone, the likelier it is to
    // leave.
    patrolZonesInfo.Lower(&current, priorityDecPercent);
    return patrolZonesInfo.Draw(current, Random::Value());
}

Vec3 AIBrain::NextPatrolPos() const
{
    const float radius = curPatrolZone->radius;
    const Vec3 direction = Normalized(Vec3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)});
    const Vec3 point = curPatrolZone->Position() + direction * Random::Range(0.0f, radius);
    // With a radius of 5 the point lies up to 5 from the centre and is moved to walkable ground
    // within 10. If there is none, the raw point is used.
    return Navigation::NearestPoint(point, 2 * radius, _navAgent->Abilities()).value_or(point);
}

bool AIBrain::HasArrived() const
{
    return _navAgent->RemainingDistance() < 1;
}

void AIBrain::ShowSpeed()
{
    _animator->SetFloat("speed", Length(_navAgent->Velocity()) / pursuitSpeed);
}

Routine AIBrain::CrossLink()
{
    Routine jump = TraverseNavLinkParabola(_navAgent, linkJumpHeight, jumpSpeed);
    co_await jump;
    _navAgent->CompleteLink();
}

Routine AIBrain::Halt()
{
    // No coroutine itself: it passes on the routine of ResetMove for the caller to await.
    return ResetMove(_navAgent, _animator);
}

Routine AIBrain::AttackRotation()
{
    while (cur_state == AI_State::ATTACK && targetDT) {
        RotateToTarget();
        co_await NextFrame();
    }
}

void AIBrain::RotateToTarget()
{
    const Vec3 target = targetDT->Position();
    // Looks at the player's place at its own height, so the body turns without tilting.
    Object().LookAt({target.x, Position().y, target.z});
}

void AIBrain::Appear()
{
    if (!modelMaterials.empty())
        myRend->SetMaterial(Random::Pick(modelMaterials));
    modelObj->SetLocalScale(0.0f);
    StartScaling(startScale);
    _navAgent->SetEnabled(true);
}

void AIBrain::StartScaling(float nextScale)
{
    // Two scalings at once would pull the model in different directions.
    scaleCor.Stop();
    modelObj->SetActive(true);
    scaleCor = StartRoutine(SlowScaling(nextScale));
}

Routine AIBrain::SlowScaling(float nextScale)
{
    Routine scaling = ScaleGradually(modelObj, nextScale, slowScalingSeconds);
    co_await scaling;
    // Switched after the scaling, so that the shrinking is seen to its end.
    if (nextScale > 0)
        EnableRender();
    else
        DisableRender();
}

void AIBrain::SetRendered(bool rendered)
{
    modelObj->SetActive(rendered);
    _animator->SetEnabled(rendered);
    // A growth begun earlier can end while the animal is dying, and must not wake the agent that
    // Dying has turned off.
    _navAgent->SetEnabled(rendered && cur_state != AI_State::DYING);
    isRenderDisabled = !rendered;
}

Routine AIBrain::RenderDisabling()
{
    while (true) {
        co_await Seconds(renderDistCheckInterval);
        // Other states need the body, and a jump has to finish before the agent may be switched
        // off.
        if (cur_state != AI_State::PATROL || _navAgent->IsOnLink())
            continue;
        const bool isFar = DistanceToPlayer() > renderDisableDist;
        if (isFar && modelObj->IsActiveSelf())
            StartScaling(0);
        else if (!isFar && !modelObj->IsActiveSelf())
            StartScaling(startScale);
    }
}

bool AIBrain::IsTransparent() const
{
    const Vec3 forward = Object().Forward();
    return useTransparentShader && Angle(forward, targetDT->Object().Forward()) <= 20
        && Angle(forward, targetDT->Position() - Position()) < 30;
}

Routine AIBrain::TransparentShaderProcessing()
{
    while (true) {
        if (!isRenderDisabled)
            myRend->SetTint(IsTransparent() ? transpColor : opaqueColor);
        co_await Seconds(transpRecalcInterval);
    }
}
