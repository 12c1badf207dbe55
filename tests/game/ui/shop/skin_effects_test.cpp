/*
 * Measures what each skin does to the player and the family, and compares it with the same
 * measurements in the plain skin. A Trial plays a fixed course in its constructor, walking,
 * starving, fighting and being hunted, and leaves named numbers in its map. The test divides each
 * number by the plain one and expects the promised factor, or 1 where nothing is promised. A new
 * measurement is therefore checked for every skin as soon as it is put into the map.
 */
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/followers/child_follower.h"
#include "game/family/followers/wife_follower.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/ui/shop/skin_buyer.h"
#include "game/ui/shop/skin_manager.h"
#include "game/wildlife/ai_brain.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

// The dummy has health enough to outlast the bites of both followers. The spawner brings out a
// single cat, so looking up the AIBrain finds the one that is meant.
constexpr const char* catAndFamily = R"(
Family: Family
Dummy: { layer: AI, at: [0, 0, -35], SphereCollider: { isTrigger: true }, DamageTaker: { maxHealth: 999, curHealth: 999 } }
Navigation: { NavSurface: { bake: { cellSize: 1 } } }
Wildlife:
  extends: Wildlife
  AISpawner:
    aiBalance: [{ maxPlayerLvl: 999, minAICount: 1, maxAICount: 1, aiList: [{ type: Cat, maxCount: 1 }] }]
  children:
    Habitats:
      children:
        Den: { extends: Habitat, at: [0, 0, 150], with: { kinds: [Cat], radius: 1, zones: [[0, 0, 0]] } }
)";

/// Plays a little in one skin, and measures all that a skin might change.
class Trial : public PlayerGame {
public:
    explicit Trial(SkinType skin)
        : PlayerGame(catAndFamily)
    {
        // The skin must be owned before it can be put on, and both must happen before the first
        // measurement.
        Managers::skin->skinBuyer->GetFreeSkin(skin);
        Managers::skin->skinDresser->TryDressSkin(skin);
        // The forest comes second because the later steps are played there.
        Move(LocationType::House_Lobby, "house");
        Move(LocationType::Forest, "forest");
        Live();
        TakeTheFamilyOut();
        Fight();
        MeetAnotherCat();
    }

    std::map<std::string, float> measured;

private:
    void Move(LocationType location, const std::string& side)
    {
        The<PlayerTeleporter>().ChangeLoc(location);
        Run("place 0 0 0 0\nwait 0.6\nkey W 1");
        // The mouse starts at z 0, faces along z and walks for one second, so the z it reaches is
        // its speed.
        measured[side + " speed"] = Mouse().Position().z;
        Run("key Space\nwait 0.1");
        // Gravity has worked for 0.1 seconds by now, so its share is taken out again. With a
        // gravity of -10 and a speed of 4, the jump began at 5.
        measured[side + " take-off"] = Number("PlayerMove.curVertSpeed") - Number("PlayerMove.gravity") * 0.1f;
        Wait(1);
    }

    void Live()
    {
        PlayerManager& player = *Managers::player;
        // Starts halfway, which leaves room for hunger to lower it and for the later bite to raise
        // it.
        player.curSatietyPercent = 0.5f;
        Wait(9);
        measured["hunger"] = 0.5f - player.curSatietyPercent;
        const float experience = player.levelingData.curExp;
        player.levelingData.ExpGain(10);
        measured["experience"] = player.levelingData.curExp - experience;
    }

    void TakeTheFamilyOut()
    {
        // One large gain for each stage, since the loop counts on a gain moving the child on by
        // one stage.
        for (int stage = 0; stage < FamilyManager::grownChild; ++stage)
            Managers::family->childLevelingData.ExpGain(1e6f);
        // Set directly, as the trial needs a family to summon and not the story of how it came
        // about.
        Managers::family->haveWife = Managers::family->haveChild = true;
        Press(Oskren::Input::isSummonWifePressed);
        WalkWith(The<WifeFollower>(), "spouse");
        Press(Oskren::Input::isSummonChildPressed);
        WalkWith(The<ChildFollower>(), "child");
    }

    /// The follower has to catch up, and then joins in against a dummy.
    void WalkWith(FamilyFollower& follower, const std::string& who)
    {
        Run("place Dummy\nwait 1");
        // The dummy is far from where the follower was called, so it is still running during this
        // half second. Once it had caught up, the distance would no longer tell its speed.
        const Vec3 underWay = follower.Position();
        Wait(0.5f);
        measured[who + " speed"] = Distance(follower.Position(), underWay);

        std::vector<float> healthLeft;
        // Notes the dummy's health at each hit of this follower.
        follower.HitEvent.Subscribe(this, [&](const DamageTaker& dummy) { healthLeft.push_back(dummy.CurHealth()); });
        Run("wait 3\nkey V\nwait 3");
        // The handler refers to a local list, so it has to be gone before this method returns.
        follower.HitEvent.Unsubscribe(this);
        // The difference between two hits is the damage of one. Reading with at() makes the trial
        // fail with an exception if there were fewer than two.
        measured[who + " damage"] = healthLeft.at(0) - healthLeft.at(1);
        // The spouse is sent away before the child is called, so that each is measured alone.
        Press(Oskren::Input::isUnsummonPressed);
        Run("place 0 0 0 0");
    }

    void Fight()
    {
        DamageTaker& mouse = The<PlayerDamageTaker>();
        measured["health"] = mouse.CurHealth();
        mouse.TakeDamage(nullptr, 20, true);
        const float health = mouse.CurHealth();
        measured["damage taken"] = measured["health"] - health;

        // The cat may still strike back but takes no health, so the change in the mouse's health
        // is the gain from the bite alone.
        Run("set AIBrain.attackDamage 0");
        const SceneObject& cat = The<AIBrain>().Object();
        const float satiety = Managers::player->curSatietyPercent;
        // Five units behind the cat and facing it, ready to bite.
        PlaceAt(cat.Position() - cat.Forward() * 5.0f, cat.Position());
        // The gains are counted from 1, so that having none is not a division by zero.
        The<PlayerDamageDealer>().HitEnemyEvent.Subscribe(this, [&](const DamageTaker& bitten) {
            // The cat has not been hurt before, so what it lacks is the damage of this bite.
            measured["damage dealt"] = bitten.MaxHealth() - bitten.CurHealth();
            measured["health after a bite"] = 1 + mouse.CurHealth() - health;
            measured["satiety after a bite"] = 1 + (Managers::player->curSatietyPercent - satiety) * 100;
        });
        Run("key V");
    }

    void MeetAnotherCat()
    {
        // A new start brings out a cat that has not been bitten.
        Restart();
        Run("wait 1\nset AIBrain.isAgressive true");
        const SceneObject& cat = The<AIBrain>().Object();
        // This time the mouse stands in front of the cat, 12 units off, where it can be noticed.
        PlaceAt(cat.Position() + cat.Forward() * 12.0f, cat.Position());
        // Stored as 1 or 0. The plain skin has to give 1, since the others are divided by it.
        measured["hunted by the cat"] = WaitUntil([&] { return The<PlayerAgressor>().IsAggro(); }, 3);
    }

    void PlaceAt(Vec3 place, Vec3 facing)
    {
        The<PlayerTeleporter>().Teleporting(LocationType::Forest, place, LookRotation(facing - place));
        // Lets the new place take effect before the caller goes on.
        Frame();
    }
};

TEST(Skins, EachChangesWhatItPromisesAndNothingElse)
{
    // As multiples of what is measured without a skin.
    const std::map<SkinType, std::map<std::string, float>> effects = {
        {SkinType::Laboratory, {{"health after a bite", 1.2f}, {"satiety after a bite", 1.2f}}},
        {SkinType::Decorative, {{"experience", 2.5f}}},
        {SkinType::Gold, {{"hunger", 0.5f}}},
        {SkinType::Ghost,
         {{"damage dealt", 0.01f},
          {"damage taken", 0.01f},
          {"spouse damage", 0.01f},
          {"child damage", 0.01f},
          {"forest speed", 1.5f},
          {"spouse speed", 1.5f},
          {"child speed", 1.5f}}},
        {SkinType::Gray, {{"forest speed", 1.2f}, {"house take-off", 1.1f}}},
        {SkinType::Home,
         {{"forest speed", 1.4f}, {"spouse speed", 1.4f}, {"child speed", 1.4f}, {"hunted by the cat", 0}}},
        {SkinType::Knight, {{"health", 4}, {"damage dealt", 3}, {"forest speed", 0.5f}, {"house speed", 0.5f}}},
    };
    // Played once and used as the measure for all the skins.
    const std::map<std::string, float> plain = Trial(SkinType::Simple).measured;
    for (const auto& [skin, factors] : effects) {
        const Trial trial(skin);
        for (const auto& [what, usual] : plain) {
            // An effect that is not in the table has to keep its usual size, which is how side
            // effects of a skin are found.
            const float factor = factors.contains(what) ? factors.at(what) : 1;
            // The tolerance is 2 percent of the factor: a factor of 4 allows 3.92 to 4.08. For the
            // factor 0 there is none, so the cat must not hunt at all.
            EXPECT_NEAR(trial.measured.at(what) / usual, factor, factor * 0.02f) << NameOf(skin) << ": " << what;
        }
    }
}

} // namespace
