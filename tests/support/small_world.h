#pragma once

#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "support/test_game.h"

class Item;

/// The shipped managers, a few objects and a stand-in for the mouse, which a test moves by hand.
class SmallWorld : public TestGame {
public:
    /// `managers` holds changes to the manager object's components.
    explicit SmallWorld(const std::string& objects = "", const std::string& managers = "");

    /// Saves, and starts again from the file.
    void SaveAndRestart();

    /// Lets the triggers notice.
    void MoveTo(Vec3 position);
    void Enter(LocationType location) const;
    void Sleep() const;
    /// The items of a kind that are out in the world.
    static std::vector<Ref<Item>> Lying(ItemType type);

    static void Stock(ItemType type, int count) { Managers::holes->FindStore(type)->curCount = count; }
    static int Stored(ItemType type) { return Managers::holes->GetResourceCount(type); }
    static void Build(ConstructionType type) { Managers::holes->FindBuilding(type)->curUpgrade = 0; }

private:
    void AnnounceMouse();
};
