// Short cuts for trying out the late game. No shipped scene has them.

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"

/// Gives the player experience.
class GetExpButton : public Component {
    FIELDS(expAmount)
    OPERATIONS(GetExp)

    void GetExp() { Managers::player->levelingData.ExpGain(expAmount); }

    float expAmount = 500;
};

/// Fills the burrow's stores.
class GetResourceButton : public Component {
    struct ResourceAmount {
        ItemType type{};
        int amount = 0;
        FIELDS(type, amount)
    };

    FIELDS(foodCount, resources)
    OPERATIONS(GetResources)

    void GetResources()
    {
        Managers::holes->AddFood(foodCount);
        for (const auto& [type, amount] : resources)
            Managers::holes->AddResource(type, static_cast<float>(amount));
    }

    int foodCount = 50;
    std::vector<ResourceAmount> resources;
};

REGISTER_COMPONENT(GetExpButton, GetResourceButton)
