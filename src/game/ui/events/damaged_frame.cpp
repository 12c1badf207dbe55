/*
 * Plays a frame animation from the start for each attack that hurts the player, and cuts it short
 * when its window is disabled.
 */
#include "engine/animation/frame_animation.h"
#include "engine/scene/reflection.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/ui/hud/player_binding.h"

/// Flashes along the edge of the screen when the mouse is bitten.
class DamagedFrame : public PlayerBoundUI, public IWindowChild {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerDamageTaker> damageTaker;
        if (FindParts(playerGO, "DamagedFrame", damageTaker))
            damageTaker->TakeAttackDamageEvent.Subscribe(this, &DamagedFrame::PlayAnimation);
    }

    void WindowChangeState(bool enabled) override
    {
        if (!enabled)
            StopAnimation();
    }

    void PlayAnimation()
    {
        // A second bite during the flash starts it again from the beginning.
        StopAnimation();
        animation->Play();
    }

    void StopAnimation()
    {
        if (!animation->IsPlaying())
            return;
        animation->Stop();
        // Goes back to the first frame, so that no half-played flash stays on the screen.
        animation->Sample(0);
    }

    Ref<FrameAnimation> animation;
    FIELDS(animation)
};
REGISTER_COMPONENT(DamagedFrame)
