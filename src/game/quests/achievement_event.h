#pragma once

#include "engine/scene/enums.h"

enum class ItemType : int;

NAMED_ENUM(AchievementType, GoldCorn, ThankYou, Marriage, Love, Genes, ResponsibleParents, HappyFamily, UpgradeBuilding,
           TheFirstBrick, Jacuzzi, Mole, Appartment, HardWorker, MrDollar, LittleMonster, ChangeLocation, Level, Kill,
           CollectItem, Eating)

/// What an achievement event says besides its type. This base says nothing.
struct AchievementEventArgs {
    virtual ~AchievementEventArgs() = default;
};

/// What was stored or eaten.
struct ItemAchievementEventArgs : AchievementEventArgs {
    ItemAchievementEventArgs(ItemType kind, int count)
        : type(kind)
        , amount(count)
    {
    }

    ItemType type;
    int amount;
};
