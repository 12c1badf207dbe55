#pragma once

#include "drive/driver.h"
#include "drive/temp_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

/// A running game with a user folder of its own.
class TestGame : private TempFolder, public Driver {
public:
    /// The shipped game from its first scene, or whatever the options say.
    explicit TestGame(Options launchOptions = {});
    /// A small scene written in the test, with any templates of its own. The shipped data is in reach too.
    explicit TestGame(const std::string& scene, const std::string& templates = "{}");

    /// Closes the game and starts it again on the same user folder.
    void Restart();
    /// How many log lines since the last start hold this text.
    int CountLogged(std::string_view text) const;
    float Number(const std::string& field) { return std::stof(Run("get " + field)); }
    bool IsShown(const std::string& object) const { return Target(object, Inactive::Include).IsActive(); }
    /// Throws when no player has been spawned.
    static SceneObject& Mouse();
    /// Keeps the pages of help, which stop the clock, away until the scene changes.
    void SilenceHelp() { Run("set AuxiliaryIUCPanel.auxiliaryEvents []"); }

    /// The first component of a type, active or not; on the named object if a name is given.
    template <class T>
    T& The(const std::string& object = {}) const
    {
        return object.empty() ? *Scenes::FindComponent<T>(Inactive::Include)
                              : *Target(object, Inactive::Include).GetComponent<T>();
    }
};
