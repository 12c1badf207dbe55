#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// One run of the game, from a clean process state to a clean process state. There is one at a time.
class Engine {
public:
    struct Setup {
        std::string userFolder;
        std::uint64_t seed = 0;
        /// The device's clocks at the start; from then on frames move them.
        std::int64_t millisecondsSinceBoot = 0;
        std::int64_t calendar = 0;
    };

    explicit Engine(const Setup& setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys every object, without telling any that the application quits.
    ~Engine();

    /// Loads the first scene and runs the start-up hook between its creations and its starts. Bad content throws.
    void Start(const std::string& scene, const std::function<void()>& startUpHook = {});
    /// Everything of one frame but the drawing.
    void Frame(float realSeconds);
    /// The application has gone to the background, or come back.
    void Pause(bool paused);
    /// Reports a pause, so that the game saves, and then the quit.
    void Close();
};
