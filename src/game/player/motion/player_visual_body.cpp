#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/player/brain/player_brain.h"
#include "game/player/damage_taker.h"
#include "game/player/motion/easing.h"
#include "game/player/motion/player_move.h"
#include "game/player/player_teleporter.h"

/// The mouse that is seen. It leaves the player object and follows it, so that it can take a sudden tilt gently.
class PlayerVisualBody : public Component {
    void OnCreate() override
    {
        teleporter->TeleportEvent.Subscribe(this, [this] { Follow(1); });
        body = Object().Parent();
        pivot = Object().LocalPosition();
        Object().SetParent(body->Parent());
    }

    void OnFrame() override
    {
        // Steering is not eased, or it would feel sluggish.
        if (!damageTaker->IsDead() && !brain->IsCommandExecuting())
            Object().Rotate(Object().Up(), Oskren::Input::HorAxis() * move->RotSpeed() * Time::Delta());
        Follow(EasedShare(lerpSpeed));
    }

    void Follow(float turnShare)
    {
        Object().SetPose(body->World().Apply(pivot), Lerp(Object().Rotation(), body->Rotation(), turnShare));
    }

    Ref<PlayerTeleporter> teleporter;
    Ref<DamageTaker> damageTaker;
    Ref<PlayerBrain> brain;
    Ref<PlayerMove> move;
    float lerpSpeed = 0.1f;
    FIELDS(teleporter, damageTaker, brain, move, lerpSpeed)

    Ref<SceneObject> body;
    Vec3 pivot{0};
};
REGISTER_COMPONENT(PlayerVisualBody)
