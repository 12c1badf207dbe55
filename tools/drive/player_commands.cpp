// The commands that get the mouse somewhere.

#include "drive/driver.h"
#include "engine/physics/physics.h"
#include "engine/system/error.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"

namespace {

using Arguments = DriverCommand::Arguments;

SceneObject& Player()
{
    if (!Managers::player || !Managers::player->playerGO)
        throw Error("there is no player");
    return *Managers::player->playerGO;
}

/// A target's origin may be a little above or below what it stands on.
Vec3 Footing(Vec3 place)
{
    const auto ground = Physics::Raycast(place + worldUp, -worldUp, 4, LayerMask::Of({"Terrain", "Floor"}));
    return ground ? ground->point : place;
}

std::string Place(Driver& driver, const Arguments& arguments)
{
    SceneObject& player = Player();
    const Vec3 place = arguments.size() == 1 ? Footing(driver.Target(arguments[0]).Position())
                                             : Vec3(arguments.Number(0), arguments.Number(1), arguments.Number(2));
    const float yaw = arguments.size() == 4 ? arguments.Number(3) : EulerAngles(player.Rotation()).y;
    player.SetPose(place, AngleAxis(yaw, worldUp));
    player.GetComponent<PlayerTeleporter>()->TeleportEvent.Raise();
    driver.Wait(0.1f); // for the triggers there to notice
    return {};
}

const DriverCommand commands[] = {
    {"place TARGET | X Y Z [YAW]", 1, 4, Place},
};

} // namespace
