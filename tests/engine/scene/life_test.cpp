/*
 * Follows objects through creation, frames, scene changes and destruction, and checks the exact
 * order of their hooks. Witness and its subclasses write each hook into one shared story, and a
 * test compares that text as a whole. A test can also hang a reaction on a hook to destroy, move
 * or throw in the middle of it. Told both reads and clears the story, so it is called on its own
 * to drop what earlier steps have written.
 */
#include "engine/scene/reflection.h"
#include "engine/scene/template.h"
#include "engine/system/error.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

std::string story;

std::string Told()
{
    return std::exchange(story, {});
}

/// Tells of each of its hooks, and does whatever a test has set for it.
class Witness : public Component {
public:
    // The word is written before the reaction runs, so it stands ahead of whatever the reaction
    // causes, and stays even if the reaction throws.
    void Tell(const std::string& what)
    {
        story += (story.empty() ? "" : " ") + Object().Name() + "." + what;
        if (const auto reaction = reactions.find(what); reaction != reactions.end())
            reaction->second();
    }
    void Ring() { Tell("ring"); }

    // Never ends by itself. The second word, on, shows that the routine went on after a reaction
    // to the number.
    Routine Count(Wait wait)
    {
        for (int i = 1;; ++i) {
            Tell(std::to_string(i));
            Tell("on");
            co_await wait;
        }
    }
    Routine Inner()
    {
        co_await NextFrame();
        Tell("inner");
    }
    // Waits inside another routine: outer is told only when Inner has run to its end.
    Routine Outer()
    {
        co_await Inner();
        Tell("outer");
    }

    std::map<std::string, std::function<void()>> reactions;

private:
    void OnCreate() override { Tell("create"); }
    void OnStart() override { Tell("start"); }
    void OnDestroy() override { Tell("destroy"); }
    OPERATIONS(Ring)
};

class Ticker : public Witness {
    void OnEnable() override { Tell("enable"); }
    void OnDisable() override { Tell("disable"); }
    void OnStep() override { Tell("step"); }
    void OnFrame() override { Tell("frame"); }
    void OnLateFrame() override { Tell("late"); }
};

class Dancer : public Witness {
    void OnAnimate() override { Tell("dance"); }
};

REGISTER_COMPONENT(Witness, Ticker, Dancer)

class Life : public testing::Test {
    void SetUp() override { story.clear(); }
};

TEST_F(Life, EveryCreationPrecedesEveryStartInHierarchyOrder)
{
    TestGame game("{A: {Witness: {}, children: {B: {Witness: {}}, Off: {active: false, Witness: {}}}}, C: W}",
                  "W: {Witness: {}}");
    // The constructor has already run the starts. Off is inactive and is not even created yet.
    EXPECT_EQ(Told(), "A.create B.create C.create A.start B.start C.start");

    game.The<Witness>("Off").Object().SetActive(true);
    Asset<Template>::Named("W")->Instantiate();
    // Creation happens at once, inside the call, while the start waits for the next frame.
    EXPECT_EQ(Told(), "Off.create W.create");
    game.Frame();
    EXPECT_EQ(Told(), "Off.start W.start");
}

TEST_F(Life, AFrameRunsItsPhasesInOrderAndAStoppedClockStopsOnlySteps)
{
    TestGame game("A: {Ticker: {}, Dancer: {}}");
    auto& a = game.The<Ticker>();
    // A frame lasts 1/60 s and a step 1/50 s, so the first frame holds no step. After this one,
    // the next passes 2/60 s and holds one.
    game.Frame();
    a.StartRoutine(a.Outer());
    a.CallLater("Ring", 0);
    // Destroy only marks the object here. It still lives through the whole next frame and ends
    // after the late hooks.
    a.Object().Destroy();
    Told();
    game.Frame();
    // Two components tell of their destruction, but only Ticker has a disable hook. The routine
    // and the delayed call run between the frame hooks and the animation.
    EXPECT_EQ(Told(), "A.step A.frame A.inner A.outer A.ring A.dance A.late A.disable A.destroy A.destroy");

    SceneObject::Create("B").AddComponent<Ticker>();
    Time::SetScale(0);
    game.Frame();
    game.Frame();
    EXPECT_EQ(Told(), "B.create B.enable B.start B.frame B.late B.frame B.late");
}

TEST_F(Life, FrameHooksFollowTheHierarchyAsItChanges)
{
    TestGame game("{A: {active: false, Ticker: {}}, B: {Ticker: {}}}");
    // With the clock stopped there are no steps, which leaves just the frame hooks to compare.
    Time::SetScale(0);
    game.Frame();
    SceneObject& a = game.Target("A", Inactive::Include);
    a.SetActive(true);
    Told();
    game.Frame();
    // A was switched on later than B and still goes first: the order is that of the hierarchy, not
    // of activation.
    EXPECT_EQ(Told(), "A.start A.frame B.frame A.late B.late");
    a.SetParent(&game.Target("B"));
    game.Frame();
    // As a child of B, A now follows its parent in both phases.
    EXPECT_EQ(Told(), "B.frame A.frame B.late A.late");
}

TEST_F(Life, ASceneChangesAtTheEndOfTheFrameAndKeepsSurvivors)
{
    Driver::Options options;
    options.scene = "One";
    options.files = {{"scenes/One.yaml", "{Kept: {Witness: {}}, Old: {Witness: {}}}"},
                     {"scenes/Two.yaml", "New: {Witness: {}}"}};
    TestGame game(options);
    const Ref<SceneObject> kept = game.Target("Kept");
    const Ref<Witness> old = game.The<Witness>("Old");
    kept->KeepAcrossScenes();
    Told();

    Scenes::Load("Two");
    // Load only asks for the change; the old scene lives until the end of the frame.
    EXPECT_TRUE(old);
    game.Frame();
    // Kept is absent from the story: it is neither destroyed nor created again.
    EXPECT_EQ(Told(), "Old.destroy New.create New.start");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    // A reference to a destroyed component turns false, and going through it throws.
    EXPECT_THROW(old->Ring(), Error);

    Scenes::LoadInBackground("One");
    game.Frame();
    // Loading in the background needs more than this one frame, and the old scene stays active
    // meanwhile.
    EXPECT_EQ(Scenes::ActiveName(), "Two");
    game.Run("until-scene One");
}

TEST_F(Life, WhatLastWordsPutInsideADoomedObjectEndsWithIt)
{
    TestGame game("{A: {Witness: {}}, B: {Ticker: {}}}");
    auto& a = game.The<Witness>("A");
    a.reactions["destroy"] = [&] { game.Target("B").SetParent(&a.Object()); };
    a.Object().Destroy();
    Told();
    game.Frame();
    game.Frame();
    // B joins A while A is being destroyed and ends in that same frame. Had it lived on, the
    // second frame would have added its hooks again.
    EXPECT_EQ(Told(), "B.frame B.late A.destroy B.disable B.destroy");
}

TEST_F(Life, RoutinesWaitForTheirOwnClock)
{
    // A second holds 60 frames, 50 steps or ten waits of 0.1 s. A scale of 0 stops steps and
    // Seconds, but not frames or RealSeconds.
    const struct {
        Wait wait;
        float scale;
        int resumesInASecond;
    } cases[] = {{NextFrame(), 0, 60},   {NextStep(), 1, 50},   {NextStep(), 0, 0},
                 {Seconds(0.1f), 1, 10}, {Seconds(0.1f), 0, 0}, {RealSeconds(0.1f), 0, 10}};
    for (const auto& [wait, scale, resumesInASecond] : cases) {
        TestGame game("A: {Witness: {}}");
        auto& a = game.The<Witness>();
        Time::SetScale(scale);
        a.StartRoutine(a.Count(wait));
        int resumes = 0;
        // StartRoutine runs the routine up to its first wait, so setting the reaction afterwards
        // leaves that first round out of the count.
        a.reactions["on"] = [&] { ++resumes; };
        game.Wait(1);
        EXPECT_EQ(resumes, resumesInASecond) << static_cast<int>(wait.what) << " at scale " << scale;
    }
}

TEST_F(Life, ARoutineThatEndsItselfRunsOnToItsNextWait)
{
    const std::function<void(Witness&, RoutineHandle&)> endings[] = {
        [](Witness& a, RoutineHandle&) { a.Object().SetActive(false); },
        [](Witness& a, RoutineHandle&) { a.Object().Destroy(); },
        [](Witness& a, RoutineHandle&) { a.StopAllRoutines(); },
        [](Witness&, RoutineHandle& self) { self.Stop(); },
        [](Witness& a, RoutineHandle&) {
            // Switching back on does not revive a routine that the switching off has ended.
            a.Object().SetActive(false);
            a.Object().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        TestGame game("A: {Witness: {}}");
        auto& a = game.The<Witness>();
        RoutineHandle handle = a.StartRoutine(a.Count(NextFrame()));
        a.reactions["2"] = [&] { ending(a, handle); };
        Told();
        game.Wait(0.1f);
        const std::string told = Told();
        // The on after the 2 shows that the current round is finished, and the missing 3 that no
        // further one begins. Only the case that destroys adds the last word.
        EXPECT_TRUE(told == "A.2 A.on" || told == "A.2 A.on A.destroy") << told;
        EXPECT_FALSE(handle);
    }
}

TEST_F(Life, AnExceptionIsLoggedWithItsTraceAndTheFrameGoesOn)
{
    TestGame game("{A: {Ticker: {}}, B: {Ticker: {}}}");
    game.allowExceptions = true;
    auto& a = game.The<Ticker>("A");
    std::string trace;
    Log::MessageEvent().Subscribe(&a, [&](const std::string&, const std::string& text, LogType) { trace = text; });
    // One failure comes from a frame hook and one from inside a nested routine, both by calling
    // through an empty reference.
    a.reactions["frame"] = a.reactions["inner"] = [] { Ref<Witness>()->Ring(); };
    a.StartRoutine(a.Outer());
    Told();
    game.Frame();
    // A still gets its late hook after its frame hook has thrown. Outer is never told, because the
    // exception ends it along with Inner.
    EXPECT_EQ(Told(), "A.frame B.frame A.inner A.late B.late");
    EXPECT_EQ(game.CountLogged("empty reference"), 2);
    EXPECT_NE(trace.find("Engine::Frame"), std::string::npos) << trace;
}

TEST_F(Life, AnEventCallsASnapshotAndForgetsTheDead)
{
    TestGame game("{A: {Witness: {}}, B: {Witness: {}}, C: {Witness: {}}}");
    auto &a = game.The<Witness>("A"), &b = game.The<Witness>("B"), &c = game.The<Witness>("C");
    auto event = std::make_unique<Event<int>>();
    event->Subscribe(&a, &Witness::Ring);
    event->Subscribe(&b, &Witness::Ring);
    a.reactions["ring"] = [&] {
        event->Unsubscribe(&b, &Witness::Ring);
        event->Subscribe(&c, [&](int number) { c.Tell(std::to_string(number)); });
        a.Object().Destroy();
    };
    Told();
    event->Raise(1);
    game.Frame();
    event->Raise(2);
    // Within the first Raise, B still rings though just unsubscribed, and C waits for the next
    // one. By the second, A has gone without ever unsubscribing.
    EXPECT_EQ(Told(), "A.ring B.ring A.destroy C.2");

    event->Subscribe(&b, &Witness::Ring);
    // The event is destroyed while it is being raised; B, next in the snapshot, must be called all
    // the same.
    c.reactions["3"] = [&] { event.reset(); };
    event->Raise(3);
    EXPECT_EQ(Told(), "C.3 B.ring");
}

TEST_F(Life, MessagesAndDelayedCallsGoByName)
{
    TestGame game("A: {Witness: {}, 'Witness#2': {}}");
    auto& a = game.The<Witness>();
    Told();
    a.Object().SendMessage("Ring");
    a.Object().SendMessage("Knock");
    // Both Witness components on the object answer the message, so it rings twice.
    EXPECT_EQ(Told(), "A.ring A.ring");
    EXPECT_EQ(game.CountLogged("Knock has no receiver"), 1);

    // The cancelled call would be due at 5 s and the waits below add up to 5.9, so a second ring
    // would betray it.
    a.CallLater("Ring", 5);
    a.CancelCalls("Ring");
    a.CallLater("Ring", 1);
    // A delayed call keeps running on an inactive object, unlike a routine.
    a.Object().SetActive(false);
    game.Wait(0.9f);
    EXPECT_EQ(Told(), "");
    game.Wait(5);
    EXPECT_EQ(Told(), "A.ring");
    EXPECT_THROW(a.CallLater("Knock", 1), Error);
}

} // namespace
