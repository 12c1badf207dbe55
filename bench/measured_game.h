#pragma once

#include "support/shipped_game.h"

#include <chrono>
#include <span>

/// Somewhere in the shipped scenes where the mouse can stand.
struct Spot {
    /// Every scene's and both burrows' busiest places.
    static std::span<const Spot> All();

    const char* name;
    const char* scene;
    /// Driver commands that lead there from the scene's start.
    const char* way = "";
    /// x and z, if the way does not end at the place itself.
    std::optional<Vec2> place = {};
};

/// The shipped game, entered at its menu and run as a player's is: a frame, then its picture.
class MeasuredGame : public ShippedGame {
public:
    /// The picture's size, 1280 x 720 unless the command line says otherwise, and whether it is shown in a window.
    static inline Options shown;

    explicit MeasuredGame(bool isDrawn = true);

    /// Changes the scene and shows its first pictures.
    void Enter(const std::string& sceneName);
    void Visit(const Spot& spot);
    /// One frame and its picture; returns the milliseconds that they took.
    double ShowFrame();

private:
    bool isDrawn;
};

/// The processor time that this thread has had, which other programs on the machine change little.
double OwnThreadMilliseconds();

template <class Work>
double MillisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
