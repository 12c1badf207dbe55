/*
 * Reads, writes and checks lists of what the player must have, such as a level, food or materials.
 * CheckConditions adds up the needs, and GetCurValue fetches what there is from the player or the
 * burrows.
 */
#include "game/world/conditions.h"

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"

REGISTER_COMPONENT(GameConditionChecker)

ItemType BuildConditionTypeExt::ToItemType(BuildConditionType type)
{
    // Every material condition bears the name of its item kind.
    return static_cast<ItemType>(DescribeEnum(ItemType{}).Find(NameOf(type)).value_or(0));
}

void ReadField(GameConditionList& list, const Node& node)
{
    list.conditions.clear();
    // Two forms are read: a list of records, or a map from condition name to amount. WriteField
    // gives the map.
    if (node.IsList()) {
        list.conditions = Read<std::vector<GameCondition>>(node);
        return;
    }
    for (const Node& entry : node.Entries()) {
        const std::optional<int> type = DescribeEnum(BuildConditionType{}).Find(entry.key);
        if (!type)
            entry.Fail("unknown condition '" + entry.key + "'");
        list.conditions.push_back({static_cast<BuildConditionType>(*type), entry.Int()});
    }
}

Node WriteField(const GameConditionList& list)
{
    Node map;
    map.kind = Node::Kind::Map;
    for (const GameCondition& condition : list.conditions)
        map.children.emplace_back(Node::Scalar(std::to_string(condition.value))).key = NameOf(condition.type);
    return map;
}

bool GameConditionChecker::CheckConditions(const GameConditionList& list) const
{
    std::map<BuildConditionType, int> needed;
    for (const auto& [type, value] : list.conditions) {
        // Amounts of one kind add up: food 3 and then 4 is checked as 3 and then 7, so the same
        // stock does not count twice. Levels do not add up; each is checked by itself.
        needed[type] = type == BuildConditionType::Level ? value : needed[type] + value;
        if (!CheckCondition({type, needed[type]}))
            return false;
    }
    return true;
}

int GameConditionChecker::GetCurValue(BuildConditionType type) const
{
    if (type == BuildConditionType::Level)
        return Managers::player->levelingData.curLevel;
    // The total over the food stores, not the count of one kind.
    if (type == BuildConditionType::Food)
        return Managers::holes->CurFood();
    return Managers::holes->GetResourceCount(BuildConditionTypeExt::ToItemType(type));
}
