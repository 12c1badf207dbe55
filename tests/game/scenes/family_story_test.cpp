// One family's whole story on the shipped scenes, with a restart at every stage. Long stretches of the same work are
// skipped by setting a meter to just short of its end.

#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/followers/wife_follower.h"
#include "game/player/actions/player_picker.h"
#include "game/player/damage_taker.h"
#include "game/player/player_manager.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/items/gift.h"
#include "support/playthrough.h"

#include <gtest/gtest.h>

namespace {

// Looks the manager up through Managers on every call, so the test holds no pointer to it from one
// stage to the next.
FamilyManager& Family()
{
    return *Managers::family;
}

class FamilyStory : public testing::Test {
protected:
    // Each pass hands over one whole maxExp and then reads the level and maxExp again, so it also
    // works where the requirement changes with the level. A player already at the level gets
    // nothing.
    void GrowTo(int level)
    {
        LevelingData& leveling = Managers::player->levelingData;
        while (leveling.curLevel < level)
            leveling.ExpGain(leveling.maxExp);
    }

    // Both needs are filled after the restart and not before it, so each stage starts with them at
    // 1 whatever the stage before used up.
    void ComeBackLater()
    {
        game.ComeBackLater();
        game.Play("set PlayerManager.curSatietyPercent 1\nset PlayerManager.curCheerfulPercent 1");
    }

    /// What the lines add to one of the family's numbers.
    float Gain(const std::string& field, const std::string& lines)
    {
        // The difference takes in everything that moves the number while the lines play, waits
        // included. Callers compare it exactly, so the lines should hold one rewarded act and
        // nothing else that touches the field.
        const float before = game.Number("FamilyManager." + field);
        game.Play(lines);
        return game.Number("FamilyManager." + field) - before;
    }

    // No sleep button is tapped: cheerfulness is left just above zero, and the wait is there for
    // it to run out and for the sleep to pass.
    void Sleep() { game.Play("set PlayerManager.curCheerfulPercent 0.001\nwait 7"); }

    void NearlyFinishStage()
    {
        // One point short of the current stage's maxExp, so whatever experience the child earns
        // next ends the stage. It overwrites curExp, so any check on experience has to come before
        // this call.
        game.Run("set FamilyManager.childLevelingData.curExp " + std::to_string(Family().CurStage().maxExp - 1));
    }

    // The first argument is the parent of the model: ChildPlace at home, ChildFollower on a walk.
    // Visibility is tested first, so a hidden child gives false without its model being looked at.
    bool ChildLooksLike(const std::string& where, const std::string& model)
    {
        return game.IsShown(where + "/Model")
            && game.The<ModelRenderer>(where + "/Model").GetModel() == Asset<Model>::Named(model);
    }

    // Level 10 brings the sweetheart into the scene, and a carried flower brings the button. The
    // approach is made once without the flower and once with it, to show that the level alone is
    // not enough. Love starts at 30.
    void Marry()
    {
        EXPECT_FALSE(game.IsShown("Sweetheart"));
        GrowTo(10);
        game.Play("wait 1\nwalk-to Sweetheart");
        EXPECT_FALSE(game.IsShown("GetWifeButton/Shown")) << "not with empty paws";
        game.Fetch("Flower");
        game.Play("walk-to Sweetheart\ntap GetWifeButton\nwait 0.2");
        EXPECT_EQ(Managers::player->CurLocation(), LocationType::ForestHole_Bedroom);
        EXPECT_TRUE(game.IsShown("SpousePlace/Model"));
        EXPECT_EQ(Family().curWifeLove, 30);
        EXPECT_EQ(Scenes::FindComponents<Gift>().size(), 3U) << "the glut of flowers is over";
    }

    // Each Gain covers one thing done together: 8 for a meal, 3 for a drink and 30 for a gift, 41
    // in all. The flower is fetched outside the measured lines, so the walk for it does not count.
    void WalkWithSpouse()
    {
        EXPECT_FALSE(game.IsShown("Sweetheart"));
        game.GoOut();
        game.Play("tap SummonWifeButton\nwalk-to Berry\nwait 0.5");
        EXPECT_LT(Distance(game.Target("WifeFollower").Position(), game.Mouse().Position()), 5);
        EXPECT_TRUE(game.IsShown("FollowerWifeBar/Shown"));
        EXPECT_EQ(Gain("curWifeLove", "tap FamilyEatButton\nwait 4"), 8);
        EXPECT_EQ(Gain("curWifeLove", "walk-to DrinkingPlace\nwait 15\ntap FamilyDrinkButton\nwait 4"), 3);
        game.Fetch("Flower");
        EXPECT_EQ(Gain("curWifeLove", "tap GiveGiftButton\nwait 3"), 30);
        EXPECT_FALSE(game.The<PlayerPicker>().IsItemPicked());
    }

    /// The mouse bites a spider once, and leaves the rest to her.
    void FightBesideSpouse()
    {
        game.GoOut();
        // With every other kind switched off, no other animal can join the fight, and the name
        // AIBrain in the lines below leads to a spider.
        for (AIBrain* animal : Scenes::FindComponents<AIBrain>())
            animal->Object().SetActive(animal->Type() == AIType::Spider);
        const Ref<DamageTaker> spider = game.Target("AIBrain").GetComponent<DamageTaker>();
        const float love = Family().curWifeLove;
        game.Play("place AIBrain\ntap SummonWifeButton");
        // The spider moves, so one approach may miss. The walk and the bite are repeated until its
        // health first drops, at most 20 times, and then the mouse stops so that the kill is left
        // to the spouse.
        for (int tries = 0; tries < 20 && spider->CurHealth() == spider->MaxHealth(); ++tries)
            game.Play("walk-to AIBrain\ntap AttackButton\nwait 0.1");
        EXPECT_TRUE(game.WaitUntil([&] { return spider->IsDead(); }, 6));
        game.Play("wait 3\nplace Start");
        // The fight is spread over several steps with a loop between them, so the love is compared
        // by hand here instead of through Gain.
        EXPECT_EQ(Family().curWifeLove - love, 15);
    }

    // Full love is what the haul is paid for with: after the sleep 50 food and 5 of the second
    // material are shown, and love is back at 0. The food is noted before the sleep, so the
    // difference is the haul alone.
    void CollectAfterSleep()
    {
        const int food = Managers::holes->CurFood();
        Family().curWifeLove = Family().maxWifeLove;
        Sleep();
        game.Play("wait 0.3\ntap CollectHaul\nwait 2.5");
        EXPECT_EQ(game.The<Text>("Provisions/Count").text, "x50");
        EXPECT_EQ(game.The<Text>("SecondMaterial/Count").text, "x5");
        game.Play("tap HaulDone");
        EXPECT_EQ(Managers::holes->CurFood() - food, 50);
        EXPECT_EQ(Family().curWifeLove, 0);
    }

    // The child costs 40 food, taken from stores to which CollectAfterSleep added 50, so that
    // stage has to come first. The window is closed and opened again around GrowTo, so the second
    // try sees the new level.
    void HaveAChild()
    {
        game.Play("walk-to SpousePlace\ntap OpenChildWindowButton\nwait 0.3");
        // Run throws when the tap is refused, and that exception is what shows the button to be
        // out of use.
        EXPECT_ANY_THROW(game.Run("tap GetChildButton")) << "the mouse is too young";
        game.Play("tap MakeChildWindow/Close");
        GrowTo(15);
        const int food = Managers::holes->CurFood();
        game.Play("wait 0.3\ntap OpenChildWindowButton\nwait 0.3\ntap GetChildButton\nwait 0.2");
        EXPECT_EQ(food - Managers::holes->CurFood(), 40);
        EXPECT_FALSE(game.IsShown("OpenChildWindowButton/Shown"));
        EXPECT_TRUE(game.IsShown("BabySign/Wish"));
    }

    // Corn is fetched anew for each meal, because the meal uses it up. The wish is set by hand
    // only once the mouse stands beside the child, just before feeding, so the case under test
    // does not depend on what the child happened to want.
    void FeedBaby(ChildNeed wish)
    {
        game.GoOut();
        EXPECT_FALSE(game.IsShown("SummonChildButton"));
        game.Fetch("Corn");
        game.GoIn();
        game.Play("walk-to ChildPlace");
        Family().curChildNeed = wish;
        game.Play("tap MakeChildEatButton\nwait 2.5");
        EXPECT_NE(Family().curChildNeed, wish);
    }

    void RaiseBaby()
    {
        EXPECT_TRUE(ChildLooksLike("ChildPlace", "mouse_baby"));
        FeedBaby(ChildNeed::BERRY);
        FeedBaby(ChildNeed::ACORN);
        // Corn does not answer the BERRY wish and earns the plain 8; it does answer the ACORN wish
        // and earns twice that, so 8 + 16 = 24.
        EXPECT_EQ(Family().childLevelingData.CurExp(), 8 + 2 * 8);
        NearlyFinishStage();
        FeedBaby(ChildNeed::ACORN);
        EXPECT_TRUE(ChildLooksLike("ChildPlace", "mouse_child"));
    }

    // Only the child is summoned for the walk, yet the spouse is expected in the cottage too: the
    // whole family moves with the player's change of scene.
    void MoveToTheCottage()
    {
        game.GoOut();
        game.Play("tap SummonChildButton\nwalk-to ToCottage\ntap SceneChangeGroup\nuntil-scene House\nwait 0.5");
        EXPECT_EQ(Family().familyLocation, LocationType::House);
        EXPECT_TRUE(game.IsShown("SpousePlace/Model"));
        game.GoOut();
        EXPECT_EQ(Gain("curWifeLove", "tap SummonWifeButton\nwalk-to RuinItem\ntap FamilyRuinButton\nwait 4"), 10);
    }

    // Bread for a BREAD wish earns double, 2 * 10, and is measured before NearlyFinishStage
    // overwrites the experience. The gnawing then ends the stage, and from the youth stage on the
    // shared meal is checked as love, not experience.
    void TeachChild()
    {
        game.GoOut();
        game.Play("tap SummonChildButton\nwalk-to Bread");
        EXPECT_TRUE(game.IsShown("ChildGrowBar/Shown"));
        EXPECT_TRUE(game.IsShown("ChildFollower/Wish"));
        Family().curChildNeed = ChildNeed::BREAD;
        EXPECT_EQ(Gain("childLevelingData.curExp", "tap FamilyEatButton\nwait 4"), 2 * 10);
        NearlyFinishStage();
        game.Play("walk-to RuinItem\ntap FamilyRuinButton\nwait 4");
        EXPECT_TRUE(ChildLooksLike("ChildFollower", "mouse_youth"));
        EXPECT_TRUE(game.IsShown("ChildLoveBar/Shown"));
        EXPECT_EQ(Gain("curChildLove", "walk-to Cheese\ntap FamilyEatButton\nwait 4"), 12);
    }

    void SeeChildLeave()
    {
        EXPECT_GT(Family().childReleaseCooldown, 4) << "its stay is counted across restarts";
        Family().curChildLove = Family().maxChildLove;
        Sleep();
        EXPECT_TRUE(game.IsShown("Child/Love"));
        game.Play("wait 0.3\ntap CollectHaul\nwait 2.5\ntap HaulDone");
        EXPECT_EQ(game.The<Text>("Provisions/Count").text, "x50");

        game.GoOut();
        game.Play("tap SummonChildButton");
        // This counter runs upwards: from one short of the interval, the wait of 1.5 takes it past
        // the end. Love is filled as well, so a child that was still at home would bring a haul
        // after the sleep, and the missing window shows that it has left.
        Family().childReleaseCooldown = Family().childReleaseInterval - 1;
        Family().curChildLove = Family().maxChildLove;
        game.Play("wait 1.5");
        Sleep();
        game.Play("wait 0.5");
        for (const char* gone :
             {"FamilyResourcesWindow", "ChildFollower/Model", "ChildPlace/Model", "SummonChildButton"})
            EXPECT_FALSE(game.IsShown(gone)) << gone;
    }

    Playthrough game;
};

} // namespace

// The stages build on each other and cannot be reordered: the marriage gives the spouse, the haul
// feeds the child's cost, and the child's stages follow one another. The restart after each one
// makes the next start from saved state.
TEST_F(FamilyStory, FromTheFirstFlowerUntilTheChildLeavesHome)
{
    Marry();
    ComeBackLater();
    WalkWithSpouse();
    // Set ahead of the restart, so that it already holds when the game comes back for the fight,
    // and cleared as soon as the fight is over.
    game.withAnimals = true;
    ComeBackLater();
    FightBesideSpouse();
    game.withAnimals = false;
    CollectAfterSleep();
    ComeBackLater();
    HaveAChild();
    ComeBackLater();
    RaiseBaby();
    ComeBackLater();
    MoveToTheCottage();
    ComeBackLater();
    TeachChild();
    ComeBackLater();
    SeeChildLeave();
    ComeBackLater();
    game.Play("walk-to SpousePlace");
    EXPECT_TRUE(game.IsShown("OpenChildWindowButton/Shown")) << "there is room for another";
    EXPECT_EQ(game.CountLogged("Null"), 0);
}

// The marriage and the move are written straight into the manager while the player is still in the
// forest, which gives the split that the button is for. It must be gone afterwards both inside the
// burrow and outside.
TEST_F(FamilyStory, AFamilyThatStayedOnTheOtherSideIsSentFor)
{
    Family().haveWife = true;
    Family().familyLocation = LocationType::House;
    game.GoIn();
    game.Play("wait 0.3\ntap SummonFamilyButton\nwait 0.1");
    EXPECT_EQ(Family().familyLocation, LocationType::Forest);
    EXPECT_FALSE(game.IsShown("SummonFamilyButton/Shown"));
    game.GoOut();
    EXPECT_FALSE(game.IsShown("SummonFamilyButton/Shown"));
}
