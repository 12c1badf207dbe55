/*
 * Builds a small scene with a floor, the spawn places and the mouse's spawner, adds the test's
 * objects, and starts the game on it.
 */
#include "support/player_game.h"

namespace {

// The floor is 2 high and centred at -1, so its top is at height 0.
constexpr const char* basics = R"(
Level: { layer: Floor, at: [0, -1, 0], BoxCollider: { size: [400, 2, 400] } }
Start: {}
Inside: { at: [100, 0, 0] }
FromCottage: { at: [-100, 0, 0] }
Spawner: { extends: PlayerSpawner, with: { outside: Start, inside: Inside, arrival: FromCottage } }
)";

Driver::Options OptionsFor(const std::string& objects, const std::string& landscapes)
{
    Driver::Options options;
    options.scene = "Playground";
    options.files["scenes/Playground.yaml"] = withManagers + basics + objects;
    options.files["terrain/playground.yaml"] = landscapes;
    return options;
}

} // namespace

PlayerGame::PlayerGame(const std::string& objects, const std::string& landscapes)
    : TestGame(OptionsFor(objects, landscapes))
{
    Wait(0.6f); // until the first jump is allowed
}

void PlayerGame::Press(bool& flag)
{
    // Nothing here clears the flag again.
    flag = true;
    Frame();
}
