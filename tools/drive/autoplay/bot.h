#pragma once

#include "drive/autoplay/diary.h"
#include "drive/autoplay/hands.h"
#include "drive/autoplay/senses.h"

namespace Autoplay {

/// Thrown out of an errand that cannot go on. The planner thinks again.
struct Interruption {};

/// The person at the screen, with hands, senses and some patience. Errands let time pass through it.
class Bot {
public:
    using Condition = std::function<bool()>;

    explicit Bot(Driver& game)
        : hands(game)
        , driver(game)
    {
    }

    /// Gets past whatever keeps the mouse from being played: start-up, the menu, loading, windows, dying.
    void TakeControl();

    // Each of these is interrupted when the mouse dies or the scene ends. The first two close windows that pop up.
    void Frame();
    /// Stands still until the condition holds; false when the time ran out first.
    bool Await(const Condition& condition, float seconds);
    void Wait(float seconds);
    /// Taps a button as soon as it shows. While it stays greyed out, the mouse steps off a little way now and then.
    void Press(std::string_view button);
    /// Presses a button that opens a window, and then one in that window.
    void PressInWindow(std::string_view opener, std::string_view button);
    /// Presses a button and waits for what it should bring about.
    void Do(std::string_view button, const Condition& isDone);

    /// Notes a mishap at the mouse's place.
    void Note(const std::string& kind, const std::string& detail);
    [[noreturn]] void GiveUp(const std::string& kind, const std::string& detail);

    Hands hands;
    Senses senses;
    Diary diary;
    /// Set when an errand gives up, until the planner takes note.
    bool hasGivenUp = false;

private:
    bool IsPlaying() const;
    bool IsGameShown() const;
    /// Takes one way on from the window in front: play, a way out of it, or else the next page of help.
    void CloseWindows();
    /// Walks a pace downhill, or else back or to a side, as the number of the step says, until the button can be
    /// pressed.
    void StepAside(int step, std::string_view button);

    Driver& driver;
    Ref<SceneObject> mouse;
    Ref<SceneObject> gameWindow;
};

} // namespace Autoplay
