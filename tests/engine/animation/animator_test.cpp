/*
 * Checks animation through what it does to objects in a small made-up scene, and then tries the
 * clips and controllers that the game ships with. The puppet's controller turns parameters into
 * clips, and an object that follows a joint shows the resulting height. The sign plays a clip on
 * itself without a controller.
 */
#include "engine/animation/animator.h"

#include "engine/animation/frame_animation.h"
#include "engine/graphics/model.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

/// Every clip lifts the puppet's hand by a height of its own, so the hand tells what is playing.
Driver::Options Puppet()
{
    // The heights are far enough apart to be told from their sums: 23 is carrying (20) with
    // running (3), and 102 is a bite (100) on top of a gait at 2.
    Driver::Options options;
    options.scene = "stage";
    options.files = {
        {"models/puppet.yaml", "puppet: {joints: {handR: {at: [1, 0, 0]}}, parts: [{ball: 1, joint: handR}]}"},
        {"clips/puppet.yaml", R"(
            puppet_idle: {hand: {y: 1}}
            puppet_run: {hand: {y: 3}}
            puppet_carry: {hand: {y: 20}}
            puppet_eat: {hand: {y: 10}}
            puppet_bite: {length: 0.5, hand: {y: 100}}
            puppet_die: {loop: false, hand: {y: [0, -5]}}
            puppet_pop: {loop: false, self: {x: [0, 4], scale: [1, 2]}})"},
        {"controllers/puppet.yaml", R"(
            puppet:
              model: puppet
              gaits: [{speed: 0, clip: puppet_idle}, {speed: 1, clip: puppet_run}]
              postures: {isCarrying: puppet_carry}
              during: {isEating: puppet_eat}
              once: {Attack: puppet_bite}
              hold: {Die: puppet_die, Respawn: ~})"},
        {"scenes/stage.yaml", R"(
            Puppet:
              Animator: {controller: puppet}
              ModelRenderer: {model: puppet}
              children: {Hand: {JointFollower: {joint: handL}}}
            Sign: {at: [1, 0, 0], FrameAnimation: {clip: puppet_pop}})"},
    };
    return options;
}

TEST(Animator, FollowsItsParameters)
{
    TestGame game(Puppet());
    Animator& animator = game.The<Animator>("Puppet");
    // The steps build on each other, since parameters stay set: speed is 0.5 from the fifth step
    // on, and isEating is still true at the end, which is why the puppet comes back to 10 and not
    // to 2. Each height is what the hand must show once the seconds have passed. The 5.56 is 2 + 8
    // * 4/9, where a straight fade of 0.15 seconds from 2 to 10 stands after 4/60.
    const struct {
        const char* what;
        std::function<void()> act;
        float seconds, height;
    } steps[] = {
        {"stands", [] {}, 0.3f, 1},
        {"stands laden", [&] { animator.SetBool("isCarrying", true); }, 0.3f, 20},
        {"runs laden", [&] { animator.SetFloat("speed", 1); }, 0.3f, 23},
        {"puts its load down", [&] { animator.SetBool("isCarrying", false); }, 0.3f, 3},
        {"blends gaits by speed", [&] { animator.SetFloat("speed", 0.5f); }, 0.3f, 2},
        {"bites on the run", [&] { animator.SetTrigger("Attack"); }, 0.3f, 102},
        {"ends the bite", [] {}, 0.3f, 2},
        {"is half way into eating", [&] { animator.SetBool("isEating", true); }, 4 / 60.f, 5.56f},
        {"eats", [] {}, 0.3f, 10},
        {"stays dead", [&] { animator.SetTrigger("Die"); }, 3, -5},
        {"cannot bite when dead", [&] { animator.SetTrigger("Attack"); }, 0.2f, -5},
        {"comes back", [&] { animator.SetTrigger("Respawn"); }, 0.2f, 10},
    };
    for (const auto& [what, act, seconds, height] : steps) {
        act();
        game.Wait(seconds);
        // The model places only handR, at x = 1, while the follower is on handL, so x = -1 also
        // checks that the joint is mirrored.
        EXPECT_NEAR(Distance(game.Target("Hand").Position(), {-1, height, 0}), 0, 0.01f) << what;
    }
}

TEST(FrameAnimation, PlaysFromWhereTheObjectStoodAndCanBeRewound)
{
    TestGame game(Puppet());
    FrameAnimation& animation = game.The<FrameAnimation>("Sign");
    const SceneObject& sign = animation.Object();
    animation.Play();
    game.Wait(0.5f);
    // The sign stood at x = 1, and half of the clip's way to 4 adds 2.
    EXPECT_NEAR(sign.Position().x, 3, 0.01f);
    EXPECT_TRUE(animation.IsPlaying());
    game.Wait(1);
    EXPECT_FALSE(animation.IsPlaying());
    // A clip that does not loop leaves its last pose in place when it ends.
    EXPECT_EQ(sign.LocalScale(), Vec3(2));
    // Offsets count from where the sign stood when it began to play, so rewinding gives 1 + 0 and
    // not the end position plus 0.
    animation.Sample(0);
    EXPECT_EQ(sign.Position().x, 1);
}

TEST(ShippedContent, EveryClipAndControllerIsSound)
{
    const TestGame game("{}");
    // A failed expectation does not stop the loop, so one run reports each broken clip or
    // controller.
    for (const Node* clip : Content::All(Clip::catalogue))
        EXPECT_NO_THROW(Asset<Clip>::Named(clip->key).Get());
    for (const Node* controller : Content::All(AnimatorController::catalogue))
        EXPECT_NO_THROW(Asset<AnimatorController>::Named(controller->key).Get());
}

} // namespace
