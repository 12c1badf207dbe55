#include "engine/graphics/particles.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"

/// Tells the player's parts the level that they begin the scene with, and celebrates each new one.
class PlayerLeveling : public Component {
    void Init()
    {
        LevelingData& leveling = Managers::player->levelingData;
        for (const Ref<ILeveling>& part : Object().GetComponents<ILeveling>())
            part->OnLevelChange(leveling.curLevel);
        leveling.LvlUpEvent.Subscribe(this, [this] { lvlUpParticle->Play(); });
    }

    Ref<Particles> lvlUpParticle;
    FIELDS(lvlUpParticle)
    OPERATIONS(Init)
};
REGISTER_COMPONENT(PlayerLeveling)
