/*
 * Checks the rules of family life: how love is exchanged for supplies, when a child may be had,
 * and how a child grows up and leaves. The tests set the state of the managers directly, call
 * FamilyManager or its childLevelingData, and compare the stores, flags and events that result.
 */
#include "game/family/family_manager.h"

#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FamilyManager, LoveBecomesFoodAndMaterials)
{
    const struct {
        float love;
        // The numbers fit food = love / 2 and twigs = love / 20, both rounded down, with a fifth
        // more at heart level 0. Love counts by its size and is capped at 100, so -500 gives 50
        // and 5, 100 with the statue gives 60 and 6, and 15 gives 7 and 0.
        int heartLevel, food, twigs;
    } cases[] = {{-500, -1, 50, 5}, {100, 0, 60, 6}, {15, -1, 7, 0}, {0, 0, 0, 0}};
    for (const auto& [love, heartLevel, food, twigs] : cases) {
        SCOPED_TRACE(food);
        TestGame game(withManagers);
        game.Run("set FamilyManager.maxWifeLove 100");
        std::ranges::find(Managers::holes->buildingsUpgradeState, ConstructionType::Forest_Heart_Statue,
                          &HolesManager::BuildingUpgradeState::type)
            ->curUpgrade = heartLevel;
        Managers::family->AddWifeLove(love);
        Managers::family->SpendWifeLove();
        EXPECT_EQ(Managers::holes->CurFood(), food);
        EXPECT_EQ(Managers::holes->GetResourceCount(ItemType::Branch), twigs);
        EXPECT_EQ(Managers::family->curWifeLove, 0);
    }
}

TEST(FamilyManager, AChildNeedsASpouseOnThePlayersSideAndEveryCondition)
{
    TestGame game(withManagers);
    FamilyManager& family = *Managers::family;
    game.Run("set PlayerManager.levelingData.curLevel 50");
    EXPECT_TRUE(family.CanHaveWife());
    family.haveWife = true;
    // One unit short of the price, so that the next unit is the one that completes it.
    Managers::holes->AddFood(family.FoodForChild() - 1);
    EXPECT_FALSE(family.CanHaveChild());
    Managers::holes->AddFood(1);
    Managers::player->SetCurLocation(LocationType::ForestHole_Bedroom);
    EXPECT_TRUE(family.CanHaveChild());

    Managers::player->SetCurLocation(LocationType::House_Lobby);
    EXPECT_FALSE(family.CanHaveChild());
    // The family moves to the side the player is on: House_Lobby is reduced to House, and the
    // child becomes possible again.
    family.SetIsFamilyInHole(true);
    EXPECT_EQ(family.familyLocation, LocationType::House);
    EXPECT_TRUE(family.CanHaveChild());
}

TEST(FamilyManager, TheChildGrowsOneStageAtATimeAndLeaves)
{
    TestGame game(withManagers);
    auto& child = Managers::family->childLevelingData;
    std::string heard;
    child.StageUpEvent.Subscribe(&game, [&] { heard += "stage "; });
    child.ExpGainEvent.Subscribe(&game, [&] { heard += "exp "; });
    Oskren::Input::QuestEvent.Subscribe(&game, [&](QuestEventType type, const QuestEventArgs& args) {
        // Events that carry a number add it rounded, so one string records both the order and the
        // amounts.
        heard += NameOf(type) + (args.As<FloatQEA>() ? std::to_string(std::lround(args.As<FloatQEA>()->val)) : "");
    });

    const struct {
        float gain;
        int stage;
        // One gain lifts the child by one stage at most, however large it is: 9000 leads from 1 to
        // 2, not to 3. The loss of 3 is still reported as TeachChild3, and the last stage sends no
        // quest event.
        const char* events;
    } steps[] = {
        {1, 1, "stage "},
        {2, 1, "exp "},
        {9000, 2, "stage exp TeachChild9000"},
        {-3, 2, "exp TeachChild3"},
        {9000, 3, "stage exp TeachChild9000"},
        {9000, 3, "exp "},
    };
    for (const auto& [gain, stage, events] : steps) {
        child.ExpGain(gain);
        EXPECT_EQ(child.CurStage(), stage);
        // The exchange empties the record, so each step is compared with its own events alone.
        EXPECT_EQ(std::exchange(heard, ""), events);
    }

    // Both values are made non-trivial first, otherwise the checks after Release could pass
    // without anything being reset.
    game.Run("set FamilyManager.haveChild true\nset FamilyManager.curChildLove 5");
    child.Release();
    EXPECT_EQ(heard, "ReleaseChild");
    EXPECT_EQ(child.CurStage(), 0);
    EXPECT_EQ(Managers::family->curChildLove, 0);
    EXPECT_FALSE(Managers::family->haveChild);
}

} // namespace
