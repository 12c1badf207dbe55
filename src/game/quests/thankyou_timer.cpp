/*
 * Adds played time in fixed ticks to a counter in the service manager's achievements data, firing
 * the ThankYou event at each tick, and stops once the goal in hours is met. Counting waits until
 * that data has loaded.
 */
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/core/services/service_manager.h"
#include "game/quests/achievements.h"

/// Counts the time played, until it has earned our thanks.
class ThankyouTimer : public Component {
    static constexpr int tickSeconds = 15;

    static int& Elapsed() { return Managers::service->achievementsData.thankYouElapsedSeconds; }
    // The integer division drops an unfinished hour: 7185 seconds give 1, so a goal of 2 hours is
    // met at 7200.
    bool IsReached() const { return Elapsed() / 3600 >= achievements->HoursToThankYou(); }

    void OnCreate() override { Managers::service->WhenLoaded(this, &ThankyouTimer::Init); }

    void Init()
    {
        if (!IsReached())
            StartRoutine(Count());
    }

    Routine Count()
    {
        while (!IsReached()) {
            co_await Seconds(tickSeconds);
            Elapsed() += tickSeconds;
            Oskren::Input::FireAchievementEvent(AchievementType::ThankYou);
        }
        Oskren::Input::FireAchievementEvent(AchievementType::ThankYou);
    }

    Ref<Achievements> achievements;
    FIELDS(achievements)
};

REGISTER_COMPONENT(ThankyouTimer)
