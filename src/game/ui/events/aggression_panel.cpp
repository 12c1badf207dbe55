/*
 * Asks for a turn on the screen when an enemy turns on the player, and tests again when the turn
 * comes, as the animal may have given up by then.
 */
#include "engine/scene/reflection.h"
#include "game/player/combat/player_agressor.h"
#include "game/ui/events/timed_message.h"

/// Warns that an animal has noticed the mouse.
class AggressionPanel : public TimedMessage {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "AggressionPanel", playerAggro))
            playerAggro->EnemyStartAggroEvent.Subscribe(this, &AggressionPanel::OnShow);
    }

    void EnablePanel() override
    {
        // Show() marks the message as showing even if this leaves the panel hidden.
        if (playerAggro->IsAggro())
            TimedMessage::EnablePanel();
    }

    Ref<PlayerAgressor> playerAggro;
};
REGISTER_COMPONENT(AggressionPanel)
