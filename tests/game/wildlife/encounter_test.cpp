/*
 * Plays out meetings between the mouse and a wild animal, mostly in a bare arena built from text
 * with one animal in its den. Tests steer the mouse with text commands, key presses and input
 * flags, let game time pass until the animal's AI reaches an expected state, then check health,
 * position, experience and the events the fixture has counted. Order matters: approach, bite,
 * retreat and return follow one another, so a step is asserted before the next relies on it. One
 * test runs in a shipped forest scene instead, with every animal but one spider switched off.
 */
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/system/input.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/ui/shop/skin_manager.h"
#include "game/wildlife/ai_brain.h"
#include "game/wildlife/ai_spawner.h"
#include "support/player_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using State = AIBrain::AI_State;
using Oskren::Input;

// The text goes through fmt::format, so literal braces are doubled and both {0} take the animal's
// kind. With minAICount, maxAICount and maxCount all 1, the band asks for exactly one animal at
// levels up to 999, and the Den takes that same kind.
constexpr const char* arena = R"(
Navigation: {{ NavSurface: {{ bake: {{ cellSize: 1 }} }} }}
Wildlife:
  extends: Wildlife
  AISpawner:
    aiBalance: [{{ maxPlayerLvl: 999, minAICount: 1, maxAICount: 1, aiList: [{{ type: {0}, maxCount: 1 }}] }}]
  children:
    Habitats:
      children:
        Den: {{ extends: Habitat, at: [0, 0, 50], with: {{ kinds: [{0}], radius: 1, zones: [[0, 0, 0]] }} }}
)";

/// The mouse, and one animal that keeps to a spot 50 units ahead of it.
class Encounter : public PlayerGame {
public:
    // The extra objects are joined on after formatting, so their braces stay single, and they
    // start at the left margin to become top-level entries beside Wildlife.
    explicit Encounter(const std::string& kind, const std::string& objects = {})
        : PlayerGame(fmt::format(arena, kind) + objects)
    {
        // The arena text holds no AIBrain itself; the spawner needs time to bring one before the
        // next command can set a field on it.
        Wait(1);
        Run("set AIBrain.isAgressive true");
        // Subscribed after the first second, so whatever was raised while the animal appeared is
        // not counted.
        Input::QuestEvent.Subscribe(this, [this](QuestEventType type, auto&) { ++questEvents[type]; });
        Input::AchievementEvent.Subscribe(this, [this](AchievementType type, auto&) { ++achievements[type]; });
    }

    AIBrain& Animal() const { return The<AIBrain>(); }
    DamageTaker& AnimalHealth() const { return *Animal().GetComponent<DamageTaker>(); }
    DamageTaker& MouseHealth() const { return The<PlayerDamageTaker>(); }
    bool IsHunted() const { return The<PlayerAgressor>().IsAggro(); }

    // Returns false when the time runs out instead of failing by itself, so callers wrap it in
    // ASSERT_TRUE and stop there.
    [[nodiscard]] bool Comes(State state, float seconds = 10)
    {
        return WaitUntil([&] { return Animal().State() == state; }, seconds);
    }

    /// Runs at the animal until it goes for the mouse, and waits for its first bite.
    [[nodiscard]] bool GetBitten()
    {
        // W is let go whether or not the hunt began, so a failed approach does not leave the key
        // down for later steps.
        Keys::Press("W");
        const bool noticed = WaitUntil([&] { return IsHunted(); }, 6);
        Keys::Release("W");
        // A bite is recognised by health below 1, so the mouse must come in at full health; a hurt
        // one would count as bitten at once.
        return noticed && WaitUntil([&] { return Managers::player->curHealthPercent < 1; }, 5);
    }

    /// Holds the attack button until one of the two is dead.
    void Fight()
    {
        // The check below is an EXPECT, so the button is released even if both are still alive
        // after 60 seconds.
        Input::isAttackPressed = true;
        EXPECT_TRUE(WaitUntil([&] { return AnimalHealth().IsDead() || MouseHealth().IsDead(); }, 60));
        Input::isAttackPressed = false;
    }

    void TurnAbout() { Run("key D 1.06"); }

    // Reading a type that never came through operator[] gives 0, so tests can compare counts
    // without looking the key up first.
    std::map<QuestEventType, int> questEvents;
    std::map<AchievementType, int> achievements;
};

} // namespace

TEST(Encounter, AHuntedMouseCannotSleepUntilItHasRunFarEnough)
{
    for (const char* kind : {"Spider", "Rat", "Snake", "Badger", "Cat"}) {
        SCOPED_TRACE(kind);
        Encounter game(kind);
        ASSERT_TRUE(game.GetBitten());
        // The small wound gives the later comparison with MaxHealth a meaning: the animal must
        // have healed by the time it retreats.
        game.AnimalHealth().TakeDamage(nullptr, 5, true);
        game.Press(Input::isSleepPressed);
        EXPECT_EQ(game.questEvents[QuestEventType::GetSleep], 0);

        game.TurnAbout();
        Keys::Press("W");
        // W stays down during the wait, because it is the growing distance that makes the animal
        // give up.
        ASSERT_TRUE(game.Comes(State::RETREAT));
        Keys::Release("W");
        EXPECT_FALSE(game.MouseHealth().IsDead());
        EXPECT_EQ(game.AnimalHealth().CurHealth(), game.AnimalHealth().MaxHealth());
        game.Press(Input::isSleepPressed);
        EXPECT_EQ(game.questEvents[QuestEventType::GetSleep], 1);

        ASSERT_TRUE(game.Comes(State::PATROL));
        // The den's one zone lies at (0, 0, 50) with radius 1, so within 3 units means the animal
        // is home and not merely calm again.
        EXPECT_LT(Distance(game.Animal().Position(), {0, 0, 50}), 3);
        EXPECT_EQ(game.questEvents[QuestEventType::EnemyRetreat], 1);
    }
}

TEST(Encounter, AHiddenMouseIsGivenUpAndNotNoticedAgain)
{
    Encounter game("Badger", "Thicket: { extends: HidingPlace, at: [8, 0, 40], with: { radius: 3 } }");
    ASSERT_TRUE(game.GetBitten());
    game.Run("walk-to Thicket");
    game.Wait(0.3f);
    EXPECT_FALSE(game.IsHunted());
    // Read once the hunt is over, so an equal value ten seconds later shows that no further bite
    // landed.
    const float health = game.MouseHealth().CurHealth();
    game.Wait(10);
    EXPECT_EQ(game.Animal().State(), State::PATROL);
    EXPECT_EQ(game.MouseHealth().CurHealth(), health);
}

TEST(Encounter, AnAnimalJumpsUpALinkAndGivesUpWhereThereIsNone)
{
    // The box is 6 high around y = 3, so its top is at y = 6 and spans z 33 to 43. The link starts
    // on the floor at z = 46 and its end offset (0, 6, -5) lands at (0, 6, 41), on that top.
    const std::string table = "Table: { layer: Floor, at: [0, 3, 38], BoxCollider: { size: [10, 6, 10] } }\n";
    for (const bool hasLink : {true, false}) {
        Encounter game("Rat", table + (hasLink ? "Leap: { at: [0, 0, 46], NavLink: { end: [0, 6, -5] } }" : ""));
        // The mouse stands on the table about 16 units from the den, within the hearing range of
        // 20, so the animal sets out in both cases and the link alone decides how the chase ends.
        game.Run("set AIBrain.hearingArea 20\nplace 0 6 35");
        ASSERT_TRUE(game.Comes(State::PURSUIT));
        ASSERT_TRUE(game.Comes(hasLink ? State::ATTACK : State::RETREAT, 5.5f));
        EXPECT_NEAR(game.Animal().Position().y, hasLink ? 6 : 0, 0.1f);

        // With the mouse 60 units from the den the animal must get home, which in the linked case
        // includes coming down from the table.
        game.Run("place 0 0 -10");
        ASSERT_TRUE(game.Comes(State::PATROL));
        EXPECT_LT(Distance(game.Animal().Position(), {0, 0, 50}), 3);
    }
}

TEST(Encounter, AnAnimalWithNowhereToRetreatToGivesUpOncePerFrame)
{
    Encounter game("Rat");
    // It notices the mouse from farther than it will chase, and is always home already.
    game.Run("set HabitatZone.radius 0\nset AIBrain.hearingArea 30\nset AIBrain.distToRetreat 5\nplace 0 0 30");
    // The reference stays valid while other event types are added, since std::map does not move
    // its entries. Zeroing it drops retreats raised during the setup commands.
    int& retreats = game.questEvents[QuestEventType::EnemyRetreat];
    retreats = 0;
    const int start = Time::FrameCount();
    game.Wait(2);
    // The lower bound shows that giving up really repeats; the frame count then caps it at one
    // event per frame.
    EXPECT_GT(retreats, 10);
    EXPECT_LE(retreats, Time::FrameCount() - start);
}

TEST(Encounter, AKilledSpiderGivesItsExperienceAndIsUsedAgain)
{
    Encounter game("Spider");
    ASSERT_TRUE(game.GetBitten());
    // The pause of 0.55 seconds lets each press count as a bite of its own; the fifth one kills.
    for (int bite = 0; bite < 5; ++bite)
        game.Run("key V\nwait 0.55");
    ASSERT_EQ(game.Animal().State(), State::DYING);
    EXPECT_FALSE(game.IsHunted());
    EXPECT_EQ(Managers::player->levelingData.curExp, 15);
    EXPECT_EQ(game.questEvents[QuestEventType::KillSpider], 1);

    game.Run("place 0 0 0");
    ASSERT_TRUE(game.Comes(State::DISABLED));
    EXPECT_FALSE(game.Animal().Object().IsActive());
    // The same AIBrain goes from DISABLED back to PATROL, so the spider is revived and not
    // replaced.
    ASSERT_TRUE(game.Comes(State::PATROL, 20));
    game.Wait(1);
    EXPECT_EQ(game.The<ModelRenderer>("Spider/Model").Object().LocalScale().x, 1);
    // GetBitten needs both again: an animal that attacks, and full health, because it takes less
    // than 1 for a bite.
    game.Run("set AIBrain.isAgressive true\nset PlayerManager.curHealthPercent 1");
    ASSERT_TRUE(game.GetBitten());
    game.Fight();
    EXPECT_EQ(game.questEvents[QuestEventType::KillSpider], 2);
}

TEST(Encounter, TheAttackButtonBeatsASpiderOfTheForestAndTheMusicHeedsTheDanger)
{
    ShippedGame game("ForestSummer");
    game.SilenceHelp();
    game.Run("wait 20");
    // No newcomers may join the fight, so the spawner stops first and then the other animals are
    // switched off, told apart from the chosen spider by address.
    game.The<AISpawner>().SetEnabled(false);
    SceneObject& spider = game.Target("Spider");
    for (const Ref<AIBrain>& other : Scenes::FindComponents<AIBrain>())
        other->Object().SetActive(&other->Object() == &spider);
    const Vec3 before = spider.Position() - worldForward * 2.0f;
    game.Run(fmt::format("place {} {} {} 0\ntap AttackButton 0.2", before.x, before.y, before.z));
    EXPECT_EQ(game.Run("get ForestMusicController.isAggro"), "true");
    game.Run("tap AttackButton 3.5");
    EXPECT_TRUE(spider.GetComponent<DamageTaker>()->IsDead());
    EXPECT_EQ(game.Run("get ForestMusicController.isAggro"), "false");
}

TEST(Encounter, WhoWinsAStandingFight)
{
    const struct {
        const char* kind;
        int level;
        bool mouseWins;
    } cases[] = {{"Spider", 1, true},  {"Mouse", 1, true},  {"Rat", 8, true},
                 {"Snake", 1, false},  {"Snake", 25, true}, {"Badger", 1, false},
                 {"Badger", 50, true}, {"Cat", 40, false},  {"Cat", 80, true}};
    for (const auto& [kind, level, mouseWins] : cases) {
        SCOPED_TRACE(fmt::format("{} at level {}", kind, level));
        Encounter game(kind);
        // The level is handed straight to the mouse's ILeveling parts, so no experience has to be
        // earned for it.
        for (const Ref<ILeveling>& part : game.Mouse().GetComponents<ILeveling>())
            part->OnLevelChange(level);
        ASSERT_TRUE(game.GetBitten());
        game.Fight();
        EXPECT_EQ(game.AnimalHealth().IsDead(), mouseWins);

        game.Wait(2.1f);
        EXPECT_FALSE(game.IsHunted());
        EXPECT_FALSE(game.MouseHealth().IsDead());
        // The winner is still out by the den, while a beaten mouse is alive again within a unit of
        // the origin.
        EXPECT_EQ(Length(game.Mouse().Position()) < 1, !mouseWins) << "the loser comes back at the start";
        EXPECT_EQ(game.achievements[AchievementType::Kill], mouseWins);
        // A bool compares as 0 or 1 here, so a win must raise the event exactly once, and among
        // these cases only the cat at level 80 does.
        EXPECT_EQ(game.achievements[AchievementType::LittleMonster], mouseWins && game.Animal().Type() == AIType::Cat);
    }
}

TEST(Encounter, ASquirrelOnlyBitesBackAndSkinsChangeTheMousesBite)
{
    Encounter game("Squirrel");
    game.Run("set AIBrain.isAgressive false\nplace 0 0 47.5\nwait 3");
    EXPECT_FALSE(game.IsHunted());
    // The squirrel will bite back during the rounds below, and with no damage it cannot disturb
    // the health checked at the end.
    game.Run("set AIBrain.attackDamage 0");
    Managers::player->curHealthPercent = 0.5f;
    // Measured against the Simple skin, Knight bites three times as hard (30.6 to 10.2), Ghost a
    // hundredth as hard, and Laboratory the same.
    const std::pair<SkinType, float> bites[] = {
        {SkinType::Simple, 10.2f}, {SkinType::Knight, 30.6f}, {SkinType::Ghost, 0.102f}, {SkinType::Laboratory, 10.2f}};
    for (const auto& [skin, damage] : bites) {
        Managers::skin->curSkin = skin;
        const float before = game.AnimalHealth().CurHealth();
        game.Run("key V\nwait 0.2\nkey V\nwait 0.4"); // the second press comes too soon
        EXPECT_NEAR(before - game.AnimalHealth().CurHealth(), damage, 0.001f);
    }
    EXPECT_EQ(game.Animal().State(), State::ATTACK);
    // Starting from 0.5, the mouse has gained 0.002 in the course of the bites.
    EXPECT_NEAR(Managers::player->curHealthPercent, 0.502f, 0.0001f);
}

TEST(Encounter, AFollowersKillCountsOnceAndRewardsARecentBite)
{
    // A bite 3 seconds before the follower's kill still earns 25 experience, one 6 seconds before
    // earns nothing, and the kill is counted once either way.
    for (const auto& [delay, experience] : {std::pair(3.0f, 25.0f), std::pair(6.0f, 0.0f)}) {
        Encounter game("Mouse");
        ASSERT_TRUE(game.GetBitten());
        game.Run("key V");
        game.Wait(delay);
        game.AnimalHealth().TakeDamage(nullptr, 1000, true);
        game.The<PlayerDamageDealer>().OnFollowerKill(game.AnimalHealth());
        game.Wait(1);
        EXPECT_EQ(game.questEvents[QuestEventType::KillMouse], 1);
        EXPECT_EQ(Managers::player->levelingData.curExp, experience);
    }
}

TEST(Encounter, ACatHearsAllRoundSeesAheadAndIgnoresAHouseMouse)
{
    const struct {
        Vec3 mouse;
        SkinType skin;
        // Behind the cat, 11 units is heard and 13 is not. (18, 20) and (20, 18) are equally far,
        // about 26.9, but lie 42 and 48 degrees off its heading, so the edge of its view falls
        // between them. Straight ahead, 33 is too far.
        bool detected;
    } cases[] = {
        {{0, 0, -11}, SkinType::Simple, true}, {{0, 0, -13}, SkinType::Simple, false},
        {{18, 0, 20}, SkinType::Simple, true}, {{20, 0, 18}, SkinType::Simple, false},
        {{0, 0, 33}, SkinType::Simple, false}, {{0, 0, 5}, SkinType::Home, false},
    };
    Encounter game("Cat");
    game.Animal().Object().SetPose({0, 0, 0}, noRotation);
    for (const auto& [mouse, skin, detected] : cases) {
        game.Mouse().SetPosition(mouse);
        Managers::skin->curSkin = skin;
        EXPECT_EQ(game.Animal().IsEnemyDetected(), detected) << mouse.x << ' ' << mouse.z;
    }
}

TEST(Encounter, AFarAnimalIsPutAwayAndWakesForAMouseThatAppearsBesideIt)
{
    Encounter game("Rat");
    SceneObject& model = game.Target("Rat/Model");
    // That is 90 units from the den; the model is hidden and the agent off, yet the brain must
    // still notice the mouse when it turns up 6 units away.
    game.Run("place 0 0 -40\nwait 2");
    EXPECT_FALSE(model.IsActive());
    EXPECT_FALSE(game.The<NavAgent>("Rat").IsEnabled());

    game.Run("place 0 0 44");
    ASSERT_TRUE(game.Comes(State::ATTACK, 3));
    game.Wait(0.6f);
    EXPECT_TRUE(model.IsActive());
    EXPECT_EQ(model.LocalScale().x, 1);
}
