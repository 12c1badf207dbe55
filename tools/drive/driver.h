#pragma once

#include "desktop/launch_options.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/value.h"
#include "engine/system/log.h"

#include <map>

class Display;
class LiveDisplay;
class Speakers;
class TempFolder;

/// Runs the real game on a simulated clock, and plays it by the commands of docs/driver.md.
class Driver : public Tracked {
public:
    static constexpr int framesPerSecond = 60;

    struct Options : LaunchOptions {
        /// A scene to start in, without the game's own start-up.
        std::string scene;
        /// Files to lay over the data folder, by path.
        std::map<std::string, std::string> files;
        bool echoLog = true;
        /// Shows every frame in a window, in real time.
        bool window = false;
        /// Runs once the engine exists and before the first scene loads, at every launch.
        std::function<void()> beforeStart;
    };

    struct LogLine {
        LogType type;
        std::string message;
    };

    /// Without a user folder in the options, the game plays in a new one that goes with the driver, so that no tool
    /// ever touches the player's own save.
    explicit Driver(Options launchOptions);
    ~Driver() override;

    /// Starts the game. After `Close`, starts it again as a new process would, with the clocks run on.
    void Launch();
    /// Closes the game as closing its window does, but at once: the game is not asked whether it may.
    void Close();
    /// Ends the game without warning, as a crash does.
    void Kill();
    bool IsRunning() const { return engine != nullptr; }
    Engine& GetEngine() const;
    /// Without a window, one off screen is made when first asked for.
    Display& GetDisplay();

    /// Runs lines of commands and returns what they print. A failed command, or an exception in the game, throws.
    std::string Run(const std::string& script);
    void Frame();
    void Wait(float seconds);
    /// Lets the game run until the condition holds; false when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// The object of this name or path, or with a component of this type: of the active ones, the nearest to
    /// the player. Throws when there is none.
    SceneObject& Target(const std::string& name, Inactive inactive = Inactive::Skip) const;
    /// `Type.field.inner`, in the first component of that type. An index or a key leads into a list or a map.
    void VisitField(const std::string& path, const std::function<void(Value)>& visit) const;
    static Component& FirstComponent(const std::string& type);

    Options options;
    /// The lines since the last launch.
    std::vector<LogLine> log;
    /// For tests of what happens after an exception.
    bool allowExceptions = false;

private:
    std::string RunLine(std::string_view line);
    void FailOnException();

    std::unique_ptr<TempFolder> ownFolder;
    Engine::Setup setup;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<LiveDisplay> window;
    std::unique_ptr<Speakers> speakers;
    std::unique_ptr<Display> offScreen;
    std::string firstException;
};

/// At namespace scope, adds a command to the driver.
struct DriverCommand {
    /// The words after the command's name.
    struct Arguments : std::vector<std::string> {
        float Number(size_t index) const;
        /// The words from this one on, joined again.
        std::string From(size_t index) const;
    };
    using Handler = std::string (*)(Driver& driver, const Arguments& arguments);

    /// `usage` begins with the name: "key NAME [SECONDS]". The handler returns what to print, without a line break.
    DriverCommand(const char* usage, size_t fewestArguments, size_t mostArguments, Handler run);

    static const DriverCommand* Find(std::string_view name);
    static std::string AllUsages();

    const char* usage;
    size_t fewestArguments;
    size_t mostArguments;
    Handler run;
};
