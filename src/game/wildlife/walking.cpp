/*
 * Drives a navigation agent over several frames: its pace, its leap across a link and its hard
 * stop.
 */
#include "game/wildlife/walking.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"

void SetPace(NavAgent& agent, float speed)
{
    agent.speed = speed;
    agent.acceleration = 2 * speed;
}

Routine TraverseNavLinkParabola(Ref<NavAgent> agent, float height, float duration)
{
    SceneObject& body = agent->Object();
    const Vec3 start = body.Position();
    const Vec3 end = agent->LinkEnd();
    const Vec3 startForward = body.Forward();
    const Vec3 endForward = Normalized(ProjectOnPlane(end - start, worldUp));
    for (float t = 0; t < 1; t += Time::Delta() / duration) {
        // The factor 4 * (t - t * t) is 0 at t = 0 and 1 at t = 0.5, so a height of 2 puts the
        // body 2 units above the line midway.
        body.SetPosition(Lerp(start, end, t) + worldUp * (4 * height * (t - t * t)));
        body.LookAt(body.Position() + Lerp(startForward, endForward, 2 * t));
        co_await NextFrame();
    }
}

Routine ResetMove(Ref<NavAgent> agent, Ref<Animator> animator)
{
    if (!agent->IsEnabled() || !animator->IsEnabled())
        co_return;
    agent->CompleteLink(); // Whoever is stopped in mid-jump must not hang in the air.
    agent->ResetPath();
    // SetPace gives a speed of 3 an acceleration of 6; here it becomes 30 until the agent stands
    // still, and then the old value returns.
    const float acceleration = std::exchange(agent->acceleration, 10 * agent->speed);
    animator->SetFloat("speed", 0);
    while (agent->Velocity() != Vec3(0))
        co_await NextFrame();
    agent->acceleration = acceleration;
}
