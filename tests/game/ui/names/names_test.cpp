/*
 * Checks which name the panel shows for the things around the mouse. A small scene with two items,
 * a puddle and a spawner for one spider serves the first tests, and NameAfter runs a script and
 * returns the name then in view. The last test goes through the shipped scenes and looks for
 * colliders that should carry a name but have none.
 */
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"
#include "game/player/combat/player_agressor.h"
#include "game/ui/names/name_behaviour.h"
#include "game/wildlife/ai_brain.h"
#include "game/world/places/teleport.h"
#include "support/player_game.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* things = R"(
Interface: { extends: GameInterface, children: { Tutorials: ~ } }
Acorn: { extends: Corn, at: [20, 0, 0] }
Strawberry: { extends: Berry, at: [22.5, 0, 0] }
Puddle: { extends: DrinkingPlace, at: [40, 0, 0], NameBehaviour: { name: mapPondTxt } }
Navigation: { NavSurface: { bake: { cellSize: 1 } } }
Wildlife:
  extends: Wildlife
  AISpawner:
    aiBalance: [{ maxPlayerLvl: 999, minAICount: 1, maxAICount: 1, aiList: [{ type: Spider, maxCount: 1 }] }]
  children:
    Habitats:
      children:
        Den: { extends: Habitat, at: [0, 0, 80], with: { kinds: [Spider], radius: 1, zones: [[0, 0, 0]] } }
)";

/// Nothing while the panel is hidden.
std::string NameAfter(TestGame& game, const std::string& script)
{
    // The short wait gives the panel time to follow the script. An empty script is allowed and
    // just reads the panel a little later.
    game.Run(script + "\nwait 0.2");
    const Text& text = game.The<Text>("NamePanel");
    return text.IsLive() ? text.text : "";
}

TEST(Names, TheNearestThingIsNamedUntilItIsLeftPickedUpOrGone)
{
    PlayerGame game(things);
    // Each step starts from what the last one left. At 21.5 the berry at 22.5 is 1 away and the
    // acorn at 20 is 1.5, so the berry is named, and once E has picked it up the acorn takes its
    // place.
    const struct {
        const char* script;
        const char* name;
    } steps[] = {
        {"place 40 0 0", ""}, // water is on a layer that has no names
        {"place 19 0 0", "Acorn"}, {"place 21.5 0 0", "Berry"},
        {"key E", "Acorn"},        {"call LanguageSetting.ChangeLanguage Chinese", "橡果"},
        {"place 30 0 0", ""},      {"place 19 0 0", "橡果"},
    };
    for (const auto& [script, name] : steps)
        EXPECT_EQ(NameAfter(game, script), name) << script;

    // The acorn itself stays in the scene, so losing its collider alone must be enough to clear
    // the name.
    game.The<Collider>("Acorn").SetEnabled(false);
    EXPECT_EQ(NameAfter(game, ""), "");
}

TEST(Names, AnEnemyComesBeforeAnythingNear)
{
    PlayerGame game(things);
    // Gives the spawner time to bring out its one spider, which the next line needs to find.
    game.Wait(1);
    AIBrain& spider = game.The<AIBrain>();
    // The spider lives near z 80 and the acorn is one step away, so only the aggro can put the
    // spider's name first.
    game.The<PlayerAgressor>().OnEnemyAddAggro(&spider);
    EXPECT_EQ(NameAfter(game, "place 19 0 0"), "Spider");
    game.The<PlayerAgressor>().OnEnemyRemoveAggro(&spider);
    EXPECT_EQ(NameAfter(game, ""), "Acorn");
}

TEST(Names, WhateverTheMouseCanTouchOnANamedLayerHasOne)
{
    for (const char* scene : {"ForestSummer", "House"}) {
        ShippedGame game(scene);
        game.Wait(2);
        const LayerMask named = LayerMask::Of({"AI", "Item", "RuinItem", "Teleport", "ConstructionSite"});
        // Inactive colliders are included, so that things which appear later in play are checked
        // too.
        for (const Collider* collider : Scenes::FindComponents<Collider>(Inactive::Include)) {
            const bool wantsName =
                named.Contains(collider->Object().GetLayer()) && !collider->GetComponent<LocationTrigger>();
            // Reads as an implication: a collider that wants no name passes, and any other must
            // have a NameBehaviour. Location triggers are let off although they may share a named
            // layer.
            EXPECT_TRUE(!wantsName || collider->GetComponent<NameBehaviour>()) << collider->Object().Path();
        }
    }
}

} // namespace
