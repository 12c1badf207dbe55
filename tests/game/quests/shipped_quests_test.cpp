/*
 * Plays the shipped quests one after another in a single running game, by doing what a player
 * would do. A Case pairs a quest with the state that brings it up and the deed that finishes it,
 * and small helpers build the common kinds, such as gathering or repairing. Play takes a list of
 * cases and notes each quest it completes. The groups run in a fixed order, because level, family,
 * buildings and scene carry over from one to the next. At the end the notes are held against the
 * whole list of quest ids, and the achievements are checked for progress.
 */
#include "engine/system/social.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_chain.h"
#include "game/ui/quests/quest_panel.h"
#include "game/wildlife/ai_type.h"
#include "game/world/burrow/holes_manager.h"
#include "support/quest_game.h"

#include <gtest/gtest.h>

#include <set>

using Oskren::Input;

namespace {

using Step = std::function<void()>;

/// What makes the quest come up, and what the player then does until it is complete.
struct Case {
    QuestId id;
    // Runs once, after the game is refreshed and before the quest is sought, so it has the last
    // word on the state in which the quest is offered.
    Step arrange;
    // May run up to 40 times until something completes, so it can be a small part of the work,
    // such as fetching one item, but it must bear being repeated.
    Step deed;
};

class ShippedQuests : public testing::Test {
protected:
    // A failed ASSERT only returns from this method. Callers have to wrap it in
    // ASSERT_NO_FATAL_FAILURE, or the test would go on with the next group.
    void Play(const std::vector<Case>& cases)
    {
        for (const auto& [id, arrange, deed] : cases) {
            SCOPED_TRACE(NameOf(id));
            game.Refresh();
            arrange();
            ASSERT_TRUE(game.SkipTo(id)) << "it is never offered";
            const QuestPanel& panel = game.The<QuestPanel>();
            ASSERT_TRUE(panel.IsHaveQuest() && !panel.CurQuestUI()->IUCList.empty()) << "it has no name or no help";
            // The panel's idea of whether the quest belongs to a chain must agree with the type of
            // the spawner's current quest.
            EXPECT_EQ(panel.IsHaveQC(), game.spawner.CurQuest().As<QuestChainBehaviour>() != nullptr);
            // Emptied after the skipping, so that what is found below comes from the deed alone.
            game.completed.clear();
            for (int attempt = 0; attempt < 40 && game.completed.empty(); ++attempt)
                ASSERT_NO_THROW(deed());
            // The list must hold exactly this quest: a deed that completes another one, or a
            // second one besides, fails here.
            ASSERT_EQ(game.completed, std::vector{id});
            // Reached only when the checks above have passed, since each ASSERT returns; an id in
            // this set has really been completed.
            played.insert(id);
        }
    }

    Step Set(const std::string& assignment)
    {
        // The text is copied into the step, which runs long after the argument is gone.
        return [=, this] { game.Run("set " + assignment); };
    }
    Step Enter(const char* target, LocationType room)
    {
        // Only the pointer is copied, so target has to be a literal or something else that
        // outlives the step.
        return [=, this] { game.GoInTo(target, room); };
    }
    Step Fetch(ItemType kind)
    {
        return [=, this] { game.Fetch(kind); };
    }
    Step Bite(AIType kind)
    {
        return [=, this] {
            // The refresh belongs to the deed and not to the arrangement, because a hunt may take
            // many bites and each attempt should start from the same state.
            game.Refresh();
            game.Bite(kind);
        };
    }

    Case Gather(QuestId id, ItemType kind)
    {
        // Gathering starts from stores filled to 0, so there is something to bring, while building
        // and repairing start from 1, so there is something to spend.
        return {id, [] { QuestGame::FillStores(0); }, Fetch(kind)};
    }
    Case Build(QuestId id, ConstructionType building)
    {
        return {id, [] { QuestGame::FillStores(1); }, [=, this] { game.Build(building); }};
    }
    Case Repair(QuestId id, ConstructionType nest)
    {
        const auto wear = [nest] {
            QuestGame::FillStores(1);
            // Wears the nest down by hand; a repair can only be asked for when there is damage.
            Managers::holes->FindRepairable(nest)->curDurable = 40;
        };
        return {id, wear, [this] {
                    game.GoInTo("RepairSite");
                    game.Press(Input::isNestRepairPressed);
                }};
    }
    Case Explore(QuestId id, const char* area)
    {
        // Starts in the burrow, so that reaching the area is a way the mouse still has to go.
        return {id, [this] { game.GoInTo("BurrowSpawn"); }, [=, this] { game.GoOutTo(area); }};
    }

    /// Has whoever is called along eat something.
    Step Picnic(bool& summon, ItemType food = ItemType::Berry)
    {
        // The flag is held by reference, because the step raises it later. It must therefore be
        // one of the lasting Input flags and not a local.
        return [this, &summon, food] {
            game.Refresh();
            game.Find(food);
            // Sends away a companion who may still be there from an earlier attempt, so that the
            // call that follows starts afresh.
            game.Press(Input::isUnsummonPressed, 2);
            game.Press(summon, 2);
            game.Press(Input::isMakeEatPressed, 5);
        };
    }

    std::vector<Case> FirstSteps();
    std::vector<Case> InTheForest();
    std::vector<Case> WithTheFamily();
    std::vector<Case> InTheCottage();

    QuestGame game;
    std::set<QuestId> played;
    const Step nothing = [] {};
    const Step grownUp = [] {
        // Gives just what the current level asks for and reads maxExp again on each turn, so the
        // levels are gained one by one through ExpGain and not by setting the number. The loop
        // stops at level 60 and does nothing if the mouse is already there.
        for (LevelingData& leveling = Managers::player->levelingData; leveling.curLevel < 60;)
            leveling.ExpGain(leveling.maxExp);
    };
    // Claims that fifteen quests have been done in this scene; both quests that ask for a journey
    // to the other side are brought up this way.
    const Step restless = Set("QuestManager.curSceneQuestCounter 15");
    const Step travel = [this] { game.Travel(); };
    const Step eat = [this] {
        game.Find(ItemType::Berry);
        game.Press(Input::isEatPressed, 2);
    };
};

std::vector<Case> ShippedQuests::FirstSteps()
{
    using enum QuestId;
    const auto goHome = [this] {
        game.GoOutTo("Holes/Home/Door");
        game.Press(Input::isTeleportPressed, 2);
    };
    const auto drink = [this] {
        game.GoOutTo("DrinkingPlace");
        game.Press(Input::isDrinkPressed, 3);
    };
    const auto freeze = [this] {
        // Both lines are needed for the arrangement: the season is turned to winter and the mouse
        // is already cold, at 0.2.
        game.Run("set SeasonManager.curSeason Winter\nset PlayerManager.curHeatPercent 0.2");
    };
    const auto shelter = [this] {
        game.GoInTo("BurrowSpawn");
        game.Pass(3);
    };
    return {
        {ForestHoleEnter, nothing, goHome},
        {ForestHoleStorage, nothing, Enter("ToStorage/RoomSide", LocationType::ForestHole_Lobby)},
        {ForestHoleNest, nothing, Enter("ToBedroom/RoomSide", LocationType::ForestHole_Lobby)},
        {GetSleep, Set("PlayerManager.curCheerfulPercent 0.1"), [this] { game.Press(Input::isSleepPressed, 5); }},
        {GetWarm, freeze, shelter},
        Explore(ExploringForest, "Meadow"),
        {SatisfyHunger, Set("PlayerManager.curSatietyPercent 0.2"), eat},
        {Cure, Set("PlayerManager.curHealthPercent 0.2"), eat},
        {SatisfyThirst, Set("PlayerManager.drinkAbilityCooldown 300"), drink},
    };
}

std::vector<Case> ShippedQuests::InTheForest()
{
    using enum QuestId;
    using enum ConstructionType;
    // The quest is won by getting away: one bite angers the badger, then the mouse sits in the
    // burrow while time passes.
    const auto provoke = [this] {
        game.Bite(AIType::Badger);
        game.GoInTo("BurrowSpawn");
        game.Pass(8);
    };
    // GoldCheese comes first and its grownUp raises the level for the cases after it. The hunts
    // depend on that: in the spawner's tests HuntingSpider does not start until the level is
    // raised. Fetching corn serves both CollectFood and CollectCorn, and Play accepts only the one
    // it has skipped to.
    return {
        {GoldCheese, grownUp, [this] { game.GoOutTo("SpecialCheese"); }},
        Gather(CollectBranch, ItemType::Branch),
        Gather(CollectHay, ItemType::Hay),
        Gather(CollectFood, ItemType::Corn),
        Gather(CollectCorn, ItemType::Corn),
        Gather(CollectBerries, ItemType::Berry),
        Gather(CollectMushroom, ItemType::MushroomGood),
        Build(BuildForestNest, Forest_Bedroom_Nest),
        Repair(RepairForestNest, Forest_Bedroom_Nest),
        Build(UpgradeForestStorage, Forest_Storage),
        Build(DigTunnel, Forest_HoleEntrance2),
        Build(BuildHeart, Forest_Heart_Statue),
        Build(BuildTree, Forest_Tree_Statue),
        Build(BuildVelunor, Forest_Velunor_Statue),
        Build(BuildWaterStorage, Forest_WaterStorage_Statue),
        {HuntingSpider, nothing, Bite(AIType::Spider)},
        {HuntingMouse, nothing, Bite(AIType::Mouse)},
        {AngryPredator, nothing, provoke},
    };
}

std::vector<Case> ShippedQuests::WithTheFamily()
{
    using enum QuestId;
    const auto bring = [this](ItemType kind, const char* receiver, LocationType where, bool& button) {
        // Everything is copied except the button, which must stay a reference for the press to
        // reach the real flag. Picking comes before going in, as the gift or food has to be
        // carried to its receiver.
        return [=, this, &button] {
            game.Pick(kind);
            game.GoInTo(receiver, where);
            game.Press(button, 5);
        };
    };
    const auto makeChild = [this] {
        game.GoInTo("BedroomWife", LocationType::ForestHole_Bedroom);
        game.Press(Input::isMakeChildPressed);
    };
    const auto growUp = [this] { Managers::family->childLevelingData.ExpGain(10'000); };
    const auto bedroom = LocationType::ForestHole_Bedroom;
    // The order matters: there must be a wife before she can be cared for or walked with, and a
    // child before it can be fed, taught or taken out.
    return {
        {GetSpouse, nothing, bring(ItemType::Flower, "WildWife", LocationType::Forest, Input::isGetWifePressed)},
        {CareOfTheSpouse, nothing, bring(ItemType::Flower, "BedroomWife", bedroom, Input::isGiveGiftPressed)},
        {WalkWithWife, nothing, Picnic(Input::isSummonWifePressed)},
        {MakeChild, [] { QuestGame::FillStores(1); }, makeChild},
        {FeedChild, nothing, bring(ItemType::Corn, "BedroomChild", bedroom, Input::isGiveFoodPressed)},
        {TeachChild, growUp, Picnic(Input::isSummonChildPressed)},
        {WalkWithChild, growUp, Picnic(Input::isSummonChildPressed)},
    };
}

std::vector<Case> ShippedQuests::InTheCottage()
{
    using enum QuestId;
    using enum ConstructionType;
    const auto stealTrap = [this] {
        for (const ItemType part : {ItemType::MousetrapPart1, ItemType::MousetrapPart2, ItemType::MousetrapPart3})
            game.Fetch(part);
    };
    Case moneybag = Build(BuildMoneybag, House_Moneybag_Statue);
    // Keeps the id and deed that Build has made and replaces the arrangement: the stores are
    // filled, then seven coins, 1 to 7, are fetched one at a time.
    moneybag.arrange = [this] {
        QuestGame::FillStores(1);
        for (int coin = 1; coin < 8; ++coin)
            game.Fetch(ItemType::Coin);
    };
    // The first journey leads to the house, where the cases up to VisitTheForest are played. That
    // one leads back, so the forest nest can only be upgraded after it. The house nest is likewise
    // built before it is repaired or upgraded.
    return {
        {HouseEnter, restless, travel},
        Explore(ExploringHouse, "BathroomArea"),
        Gather(CollectPaper, ItemType::Paper),
        Gather(CollectThread, ItemType::Thread),
        Gather(CollectBread, ItemType::Bread),
        Gather(CollectCheese, ItemType::Cheese),
        Gather(CollectCatFood, ItemType::CatFood),
        Gather(StealCoin, ItemType::Coin),
        Gather(StealDuckToy, ItemType::DuckToy),
        Gather(StealSpounge, ItemType::Spounge),
        Gather(StealHandkerchief, ItemType::Handkerchief),
        {StealMousetrap, nothing, stealTrap},
        {Ruining, nothing, [this] { game.Gnaw(); }},
        Build(BuildHouseNest, House_Bedroom_Nest),
        Repair(RepairHouseNest, House_Bedroom_Nest),
        Build(UpgradeHouseNest, House_Bedroom_Nest),
        Build(GnawTheWall, House_HoleEntrance2),
        Build(BuildMousetrap, House_Mousetrap_Statue),
        Build(BuildDuckOnWashcloth, House_SpoungeDuck_Statue),
        moneybag,
        {VisitTheForest, restless, travel},
        Build(UpgradeForestNest, Forest_Bedroom_Nest),
    };
}

TEST_F(ShippedQuests, EachIsOfferedAndThenCompletedByDoingWhatItAsks)
{
    // Sets the forest nest back to 0 after the earlier groups have built on it, which gives the
    // family a reason to move; the journey is then the deed.
    const auto movingDay = [] { Managers::holes->FindBuilding(ConstructionType::Forest_Bedroom_Nest)->curUpgrade = 0; };
    ASSERT_NO_FATAL_FAILURE(Play(FirstSteps()));
    ASSERT_NO_FATAL_FAILURE(Play(InTheForest()));
    ASSERT_NO_FATAL_FAILURE(Play(WithTheFamily()));
    ASSERT_NO_FATAL_FAILURE(Play(InTheCottage()));
    ASSERT_NO_FATAL_FAILURE(Play({{QuestId::FamilyMigration, movingDay, travel}}));
    // Works both ways: a quest added to the enum without a case fails here, and so does
    // FrostCheese if it is ever played.
    for (const QuestId id : EnumValues<QuestId>())
        EXPECT_EQ(played.contains(id), id != QuestId::FrostCheese) << NameOf(id);

    // With two more deeds, all that has set off every kind of achievement event that the game has.
    for (int bites = 0; bites < 60 && Social::Get().Progress("achievement_little_monster") == 0; ++bites)
        Bite(AIType::Cat)();
    Managers::family->curChildLove = 0;
    Managers::family->AddWifeLove(Managers::family->maxWifeLove);
    // Picnic only returns a step; the second pair of brackets runs it, once.
    Picnic(Input::isSummonWifePressed, ItemType::Cheese)();
    // Asks only that each achievement has begun to move, not that it has been earned.
    for (const std::string name :
         {"gold_rush", "marriage", "love", "genes", "responsible_parents", "happy_family", "jacuzzi", "little_monster",
          "home_sweet_home", "oldtimer", "squaddie", "gatherer", "cleaner", "glutton"})
        EXPECT_GT(Social::Get().Progress("achievement_" + name), 0) << name;
}

} // namespace
