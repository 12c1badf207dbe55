/*
 * Plays quests in the shipped scenes by teleporting the mouse and raising the input flags that
 * buttons set, with no walking in between. PassUntil is the step beneath the rest: Pass, Press and
 * Go run on it, and errands such as Fetch or Build chain a teleport with a press. Locations are
 * given in forest terms and turned into the cottage's own when the mouse is there. Quests that
 * finish along the way are gathered in a list through the spawner's event.
 */
#include "support/quest_game.h"

#include "engine/system/error.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/actions/player_picker.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/quests/quest_manager.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/sites.h"
#include "game/world/burrow/storage.h"
#include "game/world/chores/ruin_item.h"
#include "game/world/items/item.h"
#include "game/world/places/explore_area.h"
#include "game/world/season_manager.h"

#include <algorithm>

using Oskren::Input;

namespace {

// Takes the first match in the order the scene search gives, which need not be the nearest, and
// returns null when nothing passes the test.
template <class T, class Test>
Ref<T> FirstIn(const Test& test)
{
    const auto all = Scenes::FindComponents<T>();
    const auto found = std::ranges::find_if(all, [&](const Ref<T>& each) { return test(*each); });
    return found == all.end() ? nullptr : *found;
}

/// The cottage's places are the forest's, four bits further on.
LocationType OnThisSide(LocationType inForest)
{
    // A shift by four multiplies by sixteen, so a forest value of 2 becomes 32 in the cottage.
    return Managers::player->IsPlayerInForest() ? inForest : LocationType(static_cast<int>(inForest) << 4);
}

} // namespace

QuestGame::QuestGame()
    : ShippedGame("ForestSummer")
    , spawner(*Managers::quest->questSpawner)
{
    Run("set QuestSpawner.pauseBetweenQuest 0");
    // Ids are appended in the order of completion, and a quest that finishes twice is listed
    // twice.
    spawner.QuestCompleteEvent.Subscribe(this, [this](IQuest& quest) { completed.push_back(quest.Id()); });
}

bool QuestGame::IsRunning(QuestId id) const
{
    return spawner.CurQuest() && spawner.CurQuest()->IsRunning() && spawner.CurQuest()->Id() == id;
}

bool QuestGame::SkipTo(QuestId id)
{
    // The condition also works the cancel button: each check holds it down while some other quest
    // or none is running, and lets it go as soon as the wanted one runs, so that this one is not
    // cancelled too.
    return PassUntil([&] { return !(Input::IsQuestCancelPressed = !IsRunning(id)); }, 90);
}

void QuestGame::Refresh() const
{
    PlayerManager& player = *Managers::player;
    player.curHealthPercent = player.curSatietyPercent = player.curCheerfulPercent = player.curHeatPercent = 1;
    player.drinkAbilityCooldown = 0;
    Managers::season->curSeason = SeasonType::Summer;
    Managers::season->curSeasonCoolodwn = 0;
    Managers::quest->curSceneQuestCounter = 0;
}

bool QuestGame::PassUntil(const std::function<bool()>& condition, float seconds)
{
    return WaitUntil(
        [&] {
            // Set again at each check, because a window may open and stop the clock at any moment
            // of the wait.
            Time::SetScale(1);
            return condition();
        },
        seconds);
}

void QuestGame::Pass(float seconds)
{
    PassUntil([] { return false; }, seconds);
}

void QuestGame::Press(bool& flag, float seconds)
{
    // The flag is the hub's own variable, taken by reference, and it stays up for the whole wait
    // so that the game sees it while its frames run.
    flag = true;
    Pass(seconds);
    flag = false;
}

void QuestGame::Go(LocationType location, Vec3 place, Vec3 facing)
{
    // Only the turn about the vertical counts: facing is flattened first, so a slope in it is
    // dropped. Facing opposite to worldForward gives half a turn.
    const Quat heading = AngleAxis(SignedAngle(worldForward, ProjectOnPlane(facing, worldUp), worldUp), worldUp);
    Managers::player->PlayerPart<PlayerTeleporter>()->Teleporting(OnThisSide(location), place, heading);
    Pass(0.2f);
}

void QuestGame::GoOut(Vec3 place)
{
    Go(LocationType::Forest, place);
}

void QuestGame::GoInTo(const std::string& target, LocationType forestRoom)
{
    Go(forestRoom, Target(target).Position());
}

void QuestGame::Travel()
{
    const std::string from = Scenes::ActiveName();
    // The way out lies outdoors in the forest but in the lobby of the cottage, where Go turns the
    // forest's lobby into the cottage's.
    const auto side = Managers::player->IsPlayerInForest() ? LocationType::Forest : LocationType::ForestHole_Lobby;
    GoInTo("SceneChangeTrigger", side);
    Press(Input::isSceneChangePressed, 1);
    if (Scenes::ActiveName() == from)
        throw Error("the mouse did not leave " + from);
}

Ref<Item> QuestGame::Find(ItemType kind)
{
    const auto picker = Managers::player->PlayerPart<PlayerPicker>();
    const auto areas = Scenes::FindComponents<ExploreArea>();
    // Goes round the areas up to four times: with 5 areas there are 20 attempts, and attempt 7
    // visits area 2. Without areas it throws at once.
    for (size_t attempt = 0; attempt < 4 * areas.size(); ++attempt) {
        if (const auto item = FirstIn<Item>([kind](const Item& each) { return each.Type() == kind; })) {
            GoOut(item->Position());
            // Lying in the scene is not enough: the picker must have noticed the item, or the
            // press that follows would miss it. After three seconds the search moves on.
            if (PassUntil([&] { return std::ranges::count(picker->NearItems(), item) > 0; }, 3))
                return item;
        }
        GoOut(areas[attempt % areas.size()]->Position());
        Pass(2);
    }
    throw Error("there is no " + NameOf(kind) + " to be found");
}

void QuestGame::Pick(ItemType kind)
{
    Find(kind);
    Press(Input::isPickDropPressed, 0.6f);
}

void QuestGame::Fetch(ItemType kind)
{
    Pick(kind);
    GoInTo("Storage", LocationType::ForestHole_Storage);
    // The same button picks up and drops, so a second press beside the store delivers the load.
    Press(Input::isPickDropPressed, 0.6f);
}

void QuestGame::Build(ConstructionType building)
{
    const auto site = FirstIn<ConstructionSite>([building](const auto& each) { return each.Type() == building; });
    Go(LocationType::ForestHole_Lobby, site->Position());
    Press(site->GetComponent<RepairSite>() ? Input::isNestUpgradePressed : Input::isUpgradePressed);
}

void QuestGame::Gnaw()
{
    if (const auto thing = FirstIn<RuinItem>([](const RuinItem& each) { return !each.IsRuined(); }))
        GoOut(thing->Position());
    Press(Input::isRuinPressed, 4);
}

void QuestGame::Bite(AIType kind)
{
    Ref<AIBrain> animal;
    // Relies on the order of the states: those declared before DYING count as alive.
    const auto isAlive = [kind](const AIBrain& each) {
        return each.Type() == kind && each.State() < AIBrain::AI_State::DYING;
    };
    // The condition keeps the animal it finds, so the one that ended the wait is the one bitten.
    if (!PassUntil([&] { return (animal = FirstIn<AIBrain>(isAlive)) != nullptr; }, 120))
        throw Error("there is no " + NameOf(kind) + " to be found");
    const Vec3 ahead = animal->Object().Forward();
    // Two units in front of the animal and turned to face it.
    Go(LocationType::Forest, animal->Position() + ahead * 2.0f, -ahead);
    Press(Input::isAttackPressed, 1);
}

void QuestGame::FillStores(float share)
{
    for (HolesManager::StorageRes& store : Managers::holes->storageResources) {
        // The cottage's treasures have to be stolen.
        if (store.maxCount > 10)
            store.curCount = static_cast<int>(static_cast<float>(store.maxCount) * share);
    }
    // The counts were written directly, so listeners are told once, after the last store is
    // filled.
    Managers::holes->ChangeResourcesEvent.Raise();
}
