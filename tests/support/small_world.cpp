/*
 * Builds a small test world from scene text: the shipped managers with a test's changes, a bare
 * mouse and the test's own objects. Nothing in that text announces the mouse, so each launch is
 * followed by a broadcast that the player has spawned.
 */
#include "support/small_world.h"

#include "game/core/messenger.h"
#include "game/core/save/load_save_manager.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_teleporter.h"
#include "game/world/items/item.h"

namespace {

constexpr const char* basics = R"(
Mouse:
  layer: Player
  SphereCollider: { isTrigger: true, radius: 1 }
  PlayerTeleporter: {}
  PlayerSleeper: { enabled: false }
  PlayerHoleBuilder: {}
  PlayerNestBuilder: {}
)";

} // namespace

SmallWorld::SmallWorld(const std::string& objects, const std::string& managers)
    : TestGame("HostBridge: HostBridge\nManagers: { extends: Managers, " + managers + " }" + basics + objects)
{
    AnnounceMouse();
}

void SmallWorld::AnnounceMouse()
{
    // A frame on either side of the broadcast: components can start before it comes, and respond
    // before the test goes on.
    Frame();
    Messenger<SceneObject&>::Broadcast(Oskren::GameEvent::PLAYER_SPAWNED, Target("Mouse"));
    Frame();
}

void SmallWorld::SaveAndRestart()
{
    Managers::loadSave->SaveMain();
    Restart();
    AnnounceMouse();
}

void SmallWorld::MoveTo(Vec3 position)
{
    Mouse().SetPosition(position);
    Wait(0.1f);
}

void SmallWorld::Enter(LocationType location) const
{
    The<PlayerTeleporter>().ChangeLoc(location);
}

void SmallWorld::Sleep() const
{
    The<PlayerSleeper>().SleepEvent.Raise();
}

std::vector<Ref<Item>> SmallWorld::Lying(ItemType type)
{
    auto items = Scenes::FindComponents<Item>();
    // Filters the search result, a local list, so the scene's items stay untouched.
    std::erase_if(items, [type](const Ref<Item>& item) { return item->Type() != type; });
    return items;
}
