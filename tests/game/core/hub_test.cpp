/*
 * Checks how game input merges its sources and how messages reach their listeners. The messenger
 * test is one sequence on a single message name, in which each step relies on the listeners left
 * by the one before. An ear collects the numbers it receives, so the order and the absence of
 * calls can both be checked at the end.
 */
#include "engine/system/input.h"
#include "game/core/input.h"
#include "game/core/messenger.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

struct Ear : Tracked {
    void Hear(int number) { heard.push_back(number); }

    std::vector<int> heard;
};

TEST(InputHub, TheKeyboardWinsOverTheJoystick)
{
    TestGame game("{}");
    Oskren::Input::SetHorAxis(0.5f);
    Oskren::Input::SetVertAxis(0.25f);
    Keys::Press("A");
    game.Wait(1);
    // The key replaces the joystick's 0.5 rather than adding to it; the other axis has no key down
    // and keeps its 0.25.
    EXPECT_EQ(Oskren::Input::HorAxis(), -1);
    EXPECT_EQ(Oskren::Input::VertAxis(), 0.25f);
}

TEST(Messenger, AMessageKeepsItsSignatureForAsLongAsAnyoneListens)
{
    TestGame game("{}");
    Ear ear;
    Messenger<int>::AddListener("ping", &ear, &Ear::Hear);
    Messenger<int>::Broadcast("ping", 1);
    EXPECT_THROW(Messenger<>::AddListener("ping", &ear, [] {}), MessengerInternal::ListenerException);
    EXPECT_THROW(Messenger<float>::Broadcast("ping", 2), MessengerInternal::BroadcastException);

    Messenger<int>::RemoveListener("ping", &ear, &Ear::Hear);
    EXPECT_THROW(Messenger<int>::RemoveListener("ping", &ear, &Ear::Hear), MessengerInternal::ListenerException);
    // Nobody listens now, so this logs a complaint, while the next call asks for silence: one line
    // in total.
    Messenger<int>::Broadcast("ping", 3);
    Messenger<int>::Broadcast("ping", 4, MessengerMode::DONT_REQUIRE_LISTENER);
    EXPECT_EQ(game.CountLogged("Broadcasting message ping but no listener found."), 1);

    // With its last listener gone the name is free for another signature.
    Messenger<>::AddListener("ping", &ear, [&] { ear.Hear(5); });
    Messenger<>::Broadcast("ping");
    EXPECT_EQ(ear.heard, (std::vector{1, 5}));
}

TEST(Messenger, AListenerThatThrowsEndsTheBroadcast)
{
    TestGame game("{}");
    Ear ear;
    // Added first, so it throws before the ear's turn comes.
    Messenger<int>::AddListener("ping", &ear, [] { throw std::range_error("deaf"); });
    Messenger<int>::AddListener("ping", &ear, &Ear::Hear);
    EXPECT_THROW(Messenger<int>::Broadcast("ping", 1), std::range_error);
    EXPECT_TRUE(ear.heard.empty());
}

} // namespace
