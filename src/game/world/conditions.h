#pragma once

#include "engine/scene/component.h"
#include "game/world/item_type.h"

NAMED_ENUM(BuildConditionType, Food, Level, Branch, Coin, Hay, Paper, Thread, Handkerchief, Spounge, MousetrapPart1,
           MousetrapPart2, MousetrapPart3, DuckToy)

namespace BuildConditionTypeExt {

/// The stored kind that a condition asks for; `None` for food and level.
ItemType ToItemType(BuildConditionType type);

} // namespace BuildConditionTypeExt

/// At least so much stored food, so high a level, or so much of one stored material.
struct GameCondition {
    BuildConditionType type = BuildConditionType::Food;
    int value = 0;
    FIELDS(type, value)
};

/// Conditions that must all hold. Data writes `{Level: 5, Branch: 10}`, or a list of `{type, value}` records.
struct GameConditionList {
    std::vector<GameCondition> conditions;
};

void ReadField(GameConditionList& list, const Node& node);
Node WriteField(const GameConditionList& list);

/// Tests conditions against the player's level and the burrows' stores.
class GameConditionChecker : public Component {
public:
    bool CheckCondition(const GameCondition& condition) const { return GetCurValue(condition.type) >= condition.value; }
    /// Whether the whole list can be paid: a kind that it names twice must cover the sum.
    bool CheckConditions(const GameConditionList& list) const;
    /// A material without a store counts as 0.
    int GetCurValue(BuildConditionType type) const;
};
