// Loads every scene once and draws its first picture, which brings what is baked beside this program up to date: the
// navigation meshes, the land, the places of scattered things, the models' meshes, the ground's pictures and the maps.

#include "desktop/display.h"
#include "drive/driver.h"
#include "engine/scene/baked.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/system/files.h"

#include <filesystem>
#include <iostream>

int main()
{
    try {
        Driver::Options options;
        options.userFolder = Files::ProgramFolder() + "navigation/user";
        options.echoLog = false;
        Driver driver(options);
        // Everything is baked afresh, so files that no longer match anything go.
        std::filesystem::remove_all(Files::ProgramFolder() + "baked");
        Baked::SetKeeping(true);
        driver.Launch();
        driver.Run("until-scene Menu");
        const std::string firstScene = "health"; // It would bring a second set of managers.
        for (const std::string& path : Content::Files("scenes")) {
            if (const std::string scene = std::filesystem::path(path).stem(); scene != firstScene) {
                Scenes::Load(scene);
                driver.Frame();
                driver.GetDisplay().Capture();
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << "burrow-bake: " << failure.what() << '\n';
        return 1;
    }
}
