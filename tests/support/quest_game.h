#pragma once

#include "game/quests/quest_spawner.h"
#include "game/world/construction_type.h"
#include "game/world/item_type.h"
#include "support/shipped_game.h"

enum class AIType : int;
class Item;

/// The shipped forest and cottage, with a mouse that does things through its buttons but skips the walks between them.
/// No window stops its clock.
class QuestGame : public ShippedGame {
public:
    QuestGame();

    /// Skips quests until the spawner offers this one. False when it never does.
    [[nodiscard]] bool SkipTo(QuestId id);
    bool IsRunning(QuestId id) const;
    /// Fills every need, and puts off the winter.
    void Refresh() const;
    void Pass(float seconds);
    bool PassUntil(const std::function<bool()>& condition, float seconds);
    /// Sets a flag of the hub, as its button does, and waits for the deed.
    void Press(bool& flag, float seconds = 0.2f);

    void GoOut(Vec3 place);
    void GoOutTo(const std::string& target) { GoOut(Target(target).Position()); }
    void GoInTo(const std::string& target, LocationType forestRoom = LocationType::ForestHole_Lobby);
    void Travel();

    /// Stands by an item of this kind, and roams the explore areas until one appears.
    Ref<Item> Find(ItemType kind);
    void Pick(ItemType kind);
    void Fetch(ItemType kind);
    void Build(ConstructionType building);
    void Gnaw();
    void Bite(AIType kind);

    static void FillStores(float share);

    QuestSpawner& spawner;
    std::vector<QuestId> completed;

private:
    void Go(LocationType location, Vec3 place, Vec3 facing = worldForward);
};
