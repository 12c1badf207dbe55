/*
 * Checks that animator parameters lead to the matching sounds, by driving the mouse through states
 * and listening for a second after each change.
 */
#include "engine/animation/animator.h"
#include "engine/sound/playback.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <set>

TEST(AnimatorSounds, TheMouseIsHeardDoingWhatItIsSeenDoing)
{
    TestGame game("Mouse: { extends: MouseSounds, Animator: { controller: mouse } }");
    auto& animator = game.The<Animator>();
    const auto heardInASecond = [&] {
        // A set drops repeats and sorts the names, hence eat before land below.
        std::set<std::string> names;
        for (int frame = 0; frame < 60; ++frame) {
            game.Wait(1 / 60.0f);
            for (const auto& playback : Playbacks::All()) {
                // Counts a sound only near its beginning, so one still ringing from the second
                // before is left out. At 1/60 s a frame, the window covers two frames.
                if (playback->seconds < 0.04f)
                    names.insert(playback->clip.Name());
            }
        }
        return names;
    };
    EXPECT_THAT(heardInASecond(), testing::IsEmpty());

    animator.SetFloat("speed", 1);
    EXPECT_THAT(heardInASecond(), testing::ElementsAre("step"));
    // Speed stays at 1, so step would be heard if the jump did not silence it.
    animator.SetTrigger("Jump");
    animator.SetBool("isFalling", true);
    EXPECT_THAT(heardInASecond(), testing::ElementsAre("jump")) << "no steps in the air";
    animator.SetFloat("speed", 0);
    animator.SetBool("isFalling", false);
    animator.SetBool("isEating", true);
    EXPECT_THAT(heardInASecond(), testing::ElementsAre("eat", "land"));
}
