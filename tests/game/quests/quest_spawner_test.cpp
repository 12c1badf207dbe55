/*
 * Runs the quest spawner and its chains in a small world whose quests each test writes out as
 * text. QuestWorld listens to the spawner's start, complete and cancel events and strings them
 * into a story such as ">CollectCorn -CollectCorn ", which a test takes and compares as a whole.
 * In between, the tests fill the stores, raise input flags or events and let time pass until the
 * spawner has looked for its next quest.
 */
#include "game/family/family_manager.h"
#include "game/player/player_teleporter.h"
#include "game/quests/quest_chain.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_spawner.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

using enum ItemType;

namespace {

/// A world whose only quests are those of a test. It notes what the spawner announces.
class QuestWorld : public SmallWorld {
public:
    // The quests text is pasted in among the spawner's own children, so it has to be a list of
    // entries without outer braces. The constructor ends with a wait, so a quest that can start at
    // once is already running, and in the story, when a test gets its world.
    explicit QuestWorld(const std::string& quests, const std::string& objects = "")
        : SmallWorld(objects,
                     "children: {QuestSpawner: {children: {ImportantQuests: ~, DrawnQuests: ~, BuildingChains: ~, "
                     "ChainSteps: ~, "
                         + quests + "}}}")
    {
        // Makes one handler for each event, which differ only in their sign. Each entry ends with
        // a space, and the expected stories must have it too.
        const auto note = [this](const char* sign) {
            return [this, sign](IQuest& quest) { story += sign + NameOf(quest.Id()) + " "; };
        };
        spawner.QuestStartEvent.Subscribe(this, note(">"));
        spawner.QuestCompleteEvent.Subscribe(this, note("+"));
        spawner.QuestCancelEvent.Subscribe(this, note("-"));
        AwaitNext();
    }

    // Just over three seconds, long enough for one search by the spawner: a world in which nothing
    // can start logs two failures in two such waits.
    void AwaitNext() { Wait(3.1f); }
    std::string TakeStory() { return std::exchange(story, ""); }
    // Call this only while a quest is current, because CurQuest can be null between quests and
    // after a journey.
    IQuest& Current() const { return *spawner.CurQuest(); }
    static void Store(ItemType type, int count) { Managers::holes->AddResource(type, static_cast<float>(count)); }
    static float Experience() { return Managers::player->levelingData.curExp; }

    void Skip()
    {
        // The flag is raised once and not lowered here. Three skips in a row give three cancels in
        // the story, so one press costs one quest.
        Oskren::Input::IsQuestCancelPressed = true;
        AwaitNext();
    }

    QuestSpawner& spawner = *Managers::quest->questSpawner;

private:
    std::string story;
};

std::string Steps(const std::string& steps)
{
    // The steps sit under an inactive parent, and a chain refers to them by key, as in "quest:
    // Hay". The trailing comma lets the chain's own entry follow directly.
    return "Steps: {active: false, children: {" + steps + "}}, ";
}

TEST(QuestSpawner, TakesImportantQuestsFirstAndMovesOnFromOneThatIsSkipped)
{
    QuestWorld world(R"(A: {CollectCornQuest: {category: Collecting}},
                        B: {ForestHoleEnterQuest: {category: Important, _expForQuest: 40}},
                        C: {ForestHoleNestQuest: {category: Important}},
                        D: {GetSleepQuest: {category: Important}},
                        E: {CollectBreadQuest: {category: Collecting, isForestQuest: false}})");
    for (int skips = 0; skips < 3; ++skips)
        world.Skip();
    // The important B and C go first, then the ordinary A, and then the round starts again at B. D
    // is important too but stays out, so the category alone does not get a quest started.
    EXPECT_EQ(world.TakeStory(),
              ">ForestHoleEnter -ForestHoleEnter >ForestHoleNest -ForestHoleNest >CollectCorn "
              "-CollectCorn >ForestHoleEnter ");
    EXPECT_EQ(world.Experience(), 0);

    world.Enter(LocationType::ForestHole_Lobby);
    // The second visit must neither complete the quest again nor pay twice: the experience stays
    // at 40, not 80.
    world.Enter(LocationType::ForestHole_Lobby);
    EXPECT_EQ(world.TakeStory(), "+ForestHoleEnter ");
    EXPECT_EQ(world.Experience(), 40);
    world.SaveAndRestart();
    // Three skips and one completion leave a 1 after the restart, so skips are not counted and the
    // number is saved.
    EXPECT_EQ(Managers::quest->curSceneQuestCounter, 1);
}

TEST(QuestSpawner, KeepsLookingWhileNothingCanStart)
{
    QuestWorld world("A: {HuntingBugQuest: {category: HuntingRuining}}");
    world.AwaitNext();
    EXPECT_EQ(world.CountLogged("QuestSpawner: Quest not finded"), 2);
    Managers::player->levelingData.curLevel = 5;
    world.AwaitNext();
    // The entry is called HuntingBugQuest, but the quest announces itself under the id
    // HuntingSpider.
    EXPECT_EQ(world.TakeStory(), ">HuntingSpider ");
}

TEST(QuestSpawner, AJourneyEndsOnlyTheDrawnQuestsThatDoNotFitTheOtherSide)
{
    const std::string chain = Steps("Hay: {CollectHayQuest: {}}, Twigs: {CollectBranchQuest: {}}")
        + "A: {BuildQC: {_category: Building, isForestQC: true, questChain: [{quest: Hay}, {quest: Twigs}]}}";
    const struct {
        std::string quests;
        bool finishesAStep, survives;
    } cases[] = {
        {"A: {CollectCornQuest: {category: Collecting, isHouseQuest: false}}", false, false},
        {"A: {CollectCornQuest: {category: Collecting}}", false, true},
        {"A: {CollectCornQuest: {category: Important, isHouseQuest: false}}", false, true},
        {chain, false, false},
        {chain, true, false},
    };
    for (const auto& each : cases) {
        QuestWorld world(each.quests);
        // Set to 9 only so that the reset to 0 shows afterwards.
        Managers::quest->curSceneQuestCounter = 9;
        // One hay completes the first step, and no time passes before the journey, so it falls
        // into the gap between two steps. The chain has to end there as well.
        if (each.finishesAStep)
            world.Store(Hay, 1);
        // The event is raised by hand and no scene is really changed, so only the spawner's answer
        // to it is tested.
        world.The<PlayerTeleporter>().ChangeSceneEvent.Raise(LocationType::Forest, LocationType::House_Lobby);
        EXPECT_EQ(world.spawner.CurQuest() != nullptr, each.survives) << each.quests;
        EXPECT_EQ(Managers::quest->curSceneQuestCounter, 0);
    }
}

TEST(QuestChain, AsksForSlicesThatNeverPassTheTargetAndRewardsEachStep)
{
    QuestWorld world(Steps(R"(Hay: {CollectHayQuest: {_expForQuest: 10, _useLocalProgress: true,
                                                     localProgressStartVal: 4, localProgressEndVal: 4}},
                              Nest: {BuildForestNestQuest: {}})")
                     + R"(A: {BuildQC: {_category: Building, isForestQC: true,
                                        questChain: [{quest: Hay, needProgress: 6}, {quest: Nest}]}})");
    // The slice size is 4 and the hay step needs 6 in all, so the first slice asks for 4 and the
    // second for the 2 that are left. Each round stores branches, which must not count, then all
    // but one of the hay, and only the last one completes the slice.
    for (const float slice : {4.0f, 2.0f}) {
        EXPECT_EQ(world.Current().NeedLocalProgress(), slice);
        world.Store(Branch, 5);
        world.Store(Hay, static_cast<int>(slice) - 1);
        EXPECT_TRUE(world.Current().IsRunning());
        world.Store(Hay, 1);
        world.AwaitNext();
    }
    EXPECT_EQ(world.TakeStory(), ">CollectHay +CollectHay >CollectHay +CollectHay >BuildForestNest ");
    // Two slices at 10 each; the nest has only been started and pays nothing yet.
    EXPECT_EQ(world.Experience(), 20);
    // Progress is told over the whole chain: the 6 hay are behind it, and the nest adds 1 to make
    // 7.
    EXPECT_EQ(world.Current().CurProgress(), 6);
    EXPECT_EQ(world.Current().NeedProgress(), 7);
}

TEST(QuestChain, AStepThatWasCancelledIsNotRewardedInPlaceOfTheRunningOne)
{
    QuestWorld world(Steps("Twigs: {CollectBranchQuest: {}}, Hay: {CollectHayQuest: {}}")
                     + R"(A: {BuildQC: {_category: Building, isForestQC: true,
                                        questChain: [{quest: Twigs}, {quest: Hay, needProgress: 3}]}})");
    world.Store(Branch, 1);
    world.AwaitNext();
    // Spending the branch undoes the first step, so after the skip the chain goes back to
    // CollectBranch instead of taking up the hay again.
    Managers::holes->SpendResource(Branch, 1);
    world.Skip();
    EXPECT_EQ(world.TakeStory(), ">CollectBranch +CollectBranch >CollectHay -CollectHay >CollectBranch ");

    // Three hay would have finished the cancelled step. It must no longer be listening, so the
    // story stays empty and the branch step runs on.
    world.Store(Hay, 3);
    EXPECT_EQ(world.TakeStory(), "");
    EXPECT_TRUE(world.Current().IsRunning());
}

TEST(QuestChain, AnImportantOneThatDragsOnMakesWayAfterItsSeventhStep)
{
    QuestWorld world(Steps("Hay: {CollectHayQuest: {_useLocalProgress: true}}")
                     + R"(A: {BuildQC: {_category: Important, questChain: [{quest: Hay, needProgress: 20}]}},
                          B: {ForestHoleEnterQuest: {category: Important}})");
    // Each round stores one hay and so finishes one slice. After seven the chain stands at 7 of
    // 20, and although it has more to ask, B gets its turn.
    for (int step = 0; step < 7; ++step) {
        ASSERT_EQ(world.Current().Id(), QuestId::CollectHay) << step;
        world.Store(Hay, 1);
        world.AwaitNext();
    }
    EXPECT_EQ(world.Current().Id(), QuestId::ForestHoleEnter);
}

TEST(Quests, BringingFoodCountsOneForEachTripAndEatingTakesNothingBack)
{
    QuestWorld world("A: {CollectCornQuest: {category: Collecting}}");
    // Five corn in one go count as one trip, the berry counts nothing, and spending three takes
    // nothing away. The next corn makes it 2.
    world.Store(Corn, 5);
    world.Store(Berry, 1);
    Managers::holes->SpendResource(Corn, 3);
    EXPECT_EQ(world.Current().CurProgress(), 1);
    world.Store(Corn, 1);
    EXPECT_EQ(world.Current().CurProgress(), 2);
}

TEST(Quests, AWalkIsShownInPercentAndNeedsAsMuchLoveAfterASkip)
{
    QuestWorld world("A: {WalkWithWifeQuest: {category: Family, _needProgress: 30}}");
    // The wife arrives after the constructor's search has found nothing, hence the further wait.
    world.Run("set FamilyManager.haveWife true");
    world.AwaitNext();
    for (int run = 0; run < 2; ++run) {
        // 15 of the needed 30 shows as 50, and the event without an amount adds nothing. The
        // second run expects 50 again, so a skip must neither keep the old progress nor change the
        // need.
        Oskren::Input::FireQuestEvent(QuestEventType::AddWifeLove, FloatQEA(15));
        Oskren::Input::FireQuestEvent(QuestEventType::AddWifeLove);
        EXPECT_EQ(world.Current().CurProgress(), 50);
        world.Skip();
    }
}

TEST(Quests, TheFamilyIsAskedToMoveOnlyByAMarriedMouseWhoseOtherNestIsBetter)
{
    using enum LocationType;
    const struct {
        bool married;
        LocationType home;
        int forestNest, houseNest;
        bool offered;
    } cases[] = {
        {true, Forest, 0, 1, true},  {false, Forest, 0, 1, false}, {true, Forest, 0, 2, false},
        {true, Forest, 1, 0, false}, {true, House, 1, 0, true},    {false, House, 1, 0, false},
    };
    for (const auto& each : cases) {
        QuestWorld world("A: {FamilyMigrationQuest: {category: Family}}");
        Managers::family->haveWife = each.married;
        Managers::family->familyLocation = each.home;
        Managers::holes->FindBuilding(ConstructionType::Forest_Bedroom_Nest)->curUpgrade = each.forestNest;
        Managers::holes->FindBuilding(ConstructionType::House_Bedroom_Nest)->curUpgrade = each.houseNest;
        // The world was searched once before these settings were made; this wait brings a search
        // that sees them.
        world.AwaitNext();
        EXPECT_EQ(world.TakeStory() == ">FamilyMigration ", each.offered)
            << each.married << " " << NameOf(each.home) << " " << each.forestNest << " " << each.houseNest;
    }
}

} // namespace
