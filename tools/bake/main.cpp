// Loads every scene once and draws its first picture, which brings what is baked beside this program up to date: the
// navigation meshes, the land, the places of scattered things, the models' meshes, the ground's pictures and the maps.

#include "desktop/display.h"
#include "drive/driver.h"
#include "engine/scene/baked.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"
#include "engine/system/files.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

/// The user folder of the game that bakes, so that it never touches a player's saves, preferences or logs.
class ScratchFolder {
public:
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / "burrow-bake-XXXXXX")
    {
        if (!mkdtemp(path.data()))
            throw Error("cannot make " + path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace

int main()
{
    try {
        const ScratchFolder user;
        Driver::Options options;
        options.userFolder = user.Path();
        options.echoLog = false;
        Driver driver(options);
        // Everything is baked afresh, so files that no longer match anything go, and so do the navigation meshes that
        // older builds kept apart.
        std::filesystem::remove_all(Files::ProgramFolder() + "baked");
        std::filesystem::remove_all(Files::ProgramFolder() + "navigation");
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
