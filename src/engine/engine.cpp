/*
 * Prepares the shared state and drives the stage through start, frames and close. Each frame goes
 * from time and input through steps, frame hooks and animation to destruction and a change of
 * scene. Sound playback moves on last, by real time.
 */
#include "engine/engine.h"

#include "engine/physics/physics.h"
#include "engine/scene/process_state.h"
#include "engine/scene/random.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/stage.h"
#include "engine/sound/playback.h"
#include "engine/system/files.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/widgets/pointers.h"

Engine::Engine(const Setup& setup)
{
    Files::SetUserFolder(setup.userFolder);
    Random::Seed(setup.seed);
    Time::Begin(setup.millisecondsSinceBoot, setup.calendar);
}

Engine::~Engine()
{
    // Objects go first, while the state that they may use still stands.
    Stage::Get().DestroyEverything();
    ResetProcessState();
}

void Engine::Start(const std::string& scene, const std::function<void()>& startUpHook)
{
    Stage::Get().LoadScene(scene);
    // Runs between loading and the first starts, so the hook can still change what those starts
    // read.
    if (startUpHook)
        Guarded(startUpHook);
    Stage::Get().RunStarts();
}

void Engine::Frame(float realSeconds)
{
    Stage& stage = Stage::Get();
    Time::AdvanceFrame(realSeconds);

    DeviceInput::BeginFrame();
    Pointers::Dispatch();

    stage.RunStarts();
    while (Time::EnterNextStep()) {
        stage.RunStepHooks();
        Physics::ReportTriggerContacts();
        RoutineTask::ResumeAfterStep();
    }
    stage.RunFrameHooks();
    RoutineTask::ResumeAfterFrame();
    stage.RunDelayedCalls();
    // Animation follows the frame hooks, so parameters set there count at once, and comes before
    // the late hooks, where JointFollower reads the new pose.
    stage.RunAnimationHooks();
    stage.RunLateHooks();
    stage.RunDestruction();
    stage.RunSceneChange();

    Playbacks::Advance(realSeconds);
}

void Engine::Pause(bool paused)
{
    Stage::Get().ReportPause(paused);
}

void Engine::Close()
{
    Pause(true);
    Stage::Get().ReportQuit();
}
