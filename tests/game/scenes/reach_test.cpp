// The shipped scenes have no dead ends: everything can be walked to, and everything can be paid for.

#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/system/files.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/items_manager.h"
#include "game/world/items/special_cheese.h"
#include "game/world/places/teleport.h"
#include "game/world/spawning/spawn_point.h"
#include "support/shipped_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr float reach = 1.3f;

/// Stops before the scene starts, because the spawners then take their points away.
void LoadUnstarted(TestGame& game, const std::string& scene)
{
    Scenes::Load(scene);
    game.Frame();
}

template <class T>
std::vector<Ref<T>> All()
{
    return Scenes::FindComponents<T>(Inactive::Include);
}

std::string Describe(const SceneObject& object)
{
    const Vec3 at = object.Position();
    return fmt::format("{} at ({:.0f}, {:.0f}, {:.0f})", object.Path(), at.x, at.y, at.z);
}

/// Where a walk to the goal ends, without jumps. A burrow lies far below its scene and has its own spawn place.
Vec3 EndOfWalk(Vec3 goal)
{
    const Vec3 start = Scenes::Find(goal.y < -100 ? "BurrowSpawn" : "Start")->Position();
    const NavPath path = Navigation::FindPath(start, goal, {.jumpsLinks = false});
    return path.corners.empty() ? start : path.corners.back();
}

class GameScene : public testing::TestWithParam<const char*> {};

TEST_P(GameScene, EverythingCanBeWalkedTo)
{
    ShippedGame game("Menu");
    LoadUnstarted(game, GetParam());

    std::vector<Ref<SceneObject>> places;
    for (const Ref<SpawnPoint>& point : All<SpawnPoint>())
        places.push_back(point->Object());
    ASSERT_FALSE(places.empty());
    for (const Ref<Teleport>& teleport : All<Teleport>())
        places.push_back(teleport->teleportOut);
    for (const Ref<SceneObject>& place : places)
        EXPECT_LT(Distance(EndOfWalk(place->Position()), place->Position()), reach) << Describe(*place);

    const auto used = LayerMask::Of({"Water", "Teleport", "Storage", "Nest", "ConstructionSite", "NestConstructionSite",
                                     "RepairSite", "ExploreArea", "PlayerHideTrigger"});
    for (const Ref<Collider>& trigger : All<Collider>()) {
        if (!used.Contains(trigger->Object().GetLayer()))
            continue;
        const Aabb bounds = trigger->Bounds();
        const Vec3 end = EndOfWalk(trigger->Position());
        EXPECT_LT(Distance(end, bounds.ClosestPoint(end)), reach) << Describe(trigger->Object());
    }
    // The mesh came from the build's bake, and the game keeps nothing of its own beside the program.
    EXPECT_FALSE(Files::Exists(Files::ProgramFolder() + "navigation"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, GameScene, testing::Values("ForestSummer", "ForestWinter", "House"),
                         [](const auto& scene) { return std::string(scene.param); });

TEST(GameScenes, GoldCheeseLiesInTheSamePlacesInBothSeasons)
{
    ShippedGame game("Menu");
    const auto placesIn = [&](const char* scene) {
        LoadUnstarted(game, scene);
        std::vector<Vec3> places;
        for (const Ref<SpawnPoint>& point : game.The<SpecialCheeseSpawner>().GetComponentsInChildren<SpawnPoint>())
            places.push_back(point->Position());
        return places;
    };
    const std::vector<Vec3> inSummer = placesIn("ForestSummer");
    EXPECT_FALSE(inSummer.empty());
    EXPECT_EQ(inSummer, placesIn("ForestWinter"));
}

/// What the game's scenes ask for, and what they offer.
struct Economy {
    struct Cost {
        std::string payee;
        GameConditionList list;
        /// An enlargement must be paid from the stores as they are before it.
        bool enlargesStorage = false;
    };

    std::vector<Cost> costs;
    std::map<ItemType, int> firstCapacity, lastCapacity, spawnPoints;

    void AddScene()
    {
        for (const Ref<Building>& building : All<Building>()) {
            for (const GameConditionList& list : building->ConditionsForUpgrade())
                costs.push_back({building->Object().Path(), list, building->GetComponent<Storage>() != nullptr});
            if (const auto* repairable = dynamic_cast<const IRepairableBuilding*>(&*building))
                costs.push_back({building->Object().Path(), repairable->ConditionsForRepair()});
        }
        for (const Ref<StorageHeap>& heap : All<StorageHeap>()) {
            firstCapacity.try_emplace(heap->Type(), heap->MaxCount());
            lastCapacity[heap->Type()] = heap->MaxCount();
            if (const auto points = Scenes::Find(fmt::format("{}Points", NameOf(heap->Type()))))
                spawnPoints[heap->Type()] = points->ChildCount();
        }
    }

    int Capacity(BuildConditionType type, bool isEnlarged) const
    {
        const ItemType kinds =
            type == BuildConditionType::Food ? Managers::holes->FoodMask() : BuildConditionTypeExt::ToItemType(type);
        int sum = 0;
        for (const auto& [kind, capacity] : isEnlarged ? lastCapacity : firstCapacity)
            sum += HasAny(kinds, kind) && spawnPoints.contains(kind) && spawnPoints.at(kind) > 0 ? capacity : 0;
        return sum;
    }
};

TEST(GameScenes, EveryCostCanBeMet)
{
    ShippedGame game("Menu");
    Economy economy;
    economy.costs.push_back({"a child", Managers::family->makeChildConditions});
    for (const char* scene : {"ForestSummer", "House"}) {
        LoadUnstarted(game, scene);
        economy.AddScene();
    }

    std::map<ItemType, int> spent;
    for (const auto& [payee, list, enlargesStorage] : economy.costs) {
        for (const auto& [type, value] : list.conditions) {
            const int most = type == BuildConditionType::Level
                ? Managers::player->levelingData.levelRanges.back().maxLevel
                : economy.Capacity(type, !enlargesStorage);
            EXPECT_LE(value, most) << NameOf(type) << " for " << payee;
            spent[BuildConditionTypeExt::ToItemType(type)] += value;
        }
    }

    // The cottage's treasures do not grow back, so there must be enough for all buildings together.
    for (const auto& treasure : Managers::items->specialItemsActiveState) {
        const int index = &treasure - Managers::items->specialItemsActiveState.data();
        const float retiredAt = game.Number(fmt::format("SpecialItemSpawner.spawnItems.{}.disableCount", index));
        EXPECT_LE(spent[treasure.type], economy.spawnPoints[treasure.type]) << NameOf(treasure.type);
        EXPECT_LE(spent[treasure.type], retiredAt) << NameOf(treasure.type);
    }
}

// A saved game is judged by the managers before its scenes are loaded, so they must know what those scenes hold.
TEST(GameScenes, TheManagersKnowTheShapeOfWhatTheScenesSave)
{
    ShippedGame game("Menu");
    // The spawner fits the list to its points as it starts.
    const std::vector<std::vector<bool>> used = Managers::items->specialItemsUsingState;
    Economy economy;
    for (const char* scene : {"ForestSummer", "House"}) {
        LoadUnstarted(game, scene);
        economy.AddScene();
    }
    for (const auto& [kind, first] : economy.firstCapacity) {
        EXPECT_EQ(Managers::holes->FindStore(kind)->maxCount, first) << NameOf(kind);
        EXPECT_LE(economy.lastCapacity[kind], 2 * first) << NameOf(kind);
    }
    for (size_t kind = 0; kind < used.size(); ++kind) {
        const auto type =
            static_cast<ItemType>(game.Number(fmt::format("SpecialItemSpawner.spawnItems.{}.type", kind)));
        EXPECT_EQ(used[kind].size(), economy.spawnPoints[type]) << NameOf(type);
    }
    EXPECT_THROW(game.Run(fmt::format("get SpecialItemSpawner.spawnItems.{}", used.size())), std::exception);
}

} // namespace
