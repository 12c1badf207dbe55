/*
 * Turns summer into winter and back by a clock and a sleep. `OnFrame` adds play time until the
 * season's length is reached, then sets a flag that stops the clock. The player's `SleepEvent`
 * leads to `TryChangeSeason`, which flips the season and starts a routine that loads the fitting
 * scene. The state lives in `SeasonManager`, while `SeasonChanger` holds the durations and drives
 * it.
 */
#include "game/world/season_manager.h"

#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(SeasonManager, SeasonChanger)

void SeasonManager::Init()
{
    if (!enableSeasons)
        return;
    if (const Ref<SeasonChanger> seasonChanger = GetComponent<SeasonChanger>())
        seasonChanger->ChangeSeasonEvent.Subscribe(this, [this] { ChangeSeasonEvent.Raise(); });
    Load("SeasonManager", {"curSeason", "curSeasonCoolodwn", "isTimeChangeSeason"});
}

const std::string& SeasonManager::SceneOf(LocationType location) const
{
    // Only locations in `forestMask` have a scene for each season; the rest share `houseScene`.
    if (!HasAny(location, PlayerManager::forestMask))
        return houseScene;
    return curSeason == SeasonType::Summer ? summerForestScene : winterForestScene;
}

void SeasonChanger::OnCreate()
{
    Managers::player->BindToPlayer(this, &SeasonChanger::OnPlayerSpawned);
}

void SeasonChanger::OnPlayerSpawned(SceneObject& player)
{
    if (const Ref<PlayerSleeper> sleeper = player.GetComponent<PlayerSleeper>())
        sleeper->SleepEvent.Subscribe(this, &SeasonChanger::TryChangeSeason);
    else
        Log::Error("Nullref: SeasonChanger");
}

void SeasonChanger::OnFrame()
{
    SeasonManager& season = *Managers::season;
    if (season.isTimeChangeSeason)
        return;
    // Time spent in the menu does not bring winter nearer.
    if (season.enableSeasons && Managers::player->playerGO)
        season.curSeasonCoolodwn += Time::Delta();
    if (season.curSeasonCoolodwn >= CurSeasonDuration()) {
        season.curSeasonCoolodwn = 0;
        season.isTimeChangeSeason = true;
    }
}

float SeasonChanger::CurSeasonDuration() const
{
    constexpr int lastNoviceLevel = 10;
    if (Managers::season->curSeason == SeasonType::Winter)
        return winterDuration;
    const int level = Managers::player->levelingData.curLevel;
    // Levels 1 to 10 get the novice summer, 1200 seconds by default; level 11 gets the experienced
    // one of 900.
    return level >= 1 && level <= lastNoviceLevel ? summerDurationNovice : summerDurationExperienced;
}

void SeasonChanger::TryChangeSeason()
{
    SeasonManager& season = *Managers::season;
    // A sleep elsewhere leaves the flag set, so a later sleep in a bedroom still turns the season.
    if (!season.isTimeChangeSeason || !HasAny(Managers::player->CurLocation(), bedroomMask))
        return;
    season.curSeason = season.curSeason == SeasonType::Summer ? SeasonType::Winter : SeasonType::Summer;
    // Handlers already see the new season here, while `isTimeChangeSeason` is still true.
    ChangeSeasonEvent.Raise();
    StartRoutine(WakeInNewSeason());
    // Lets `OnFrame` count again, from the 0 that it set when the last season ran out.
    season.isTimeChangeSeason = false;
}

Routine SeasonChanger::WakeInNewSeason()
{
    // The windows of the sleep and of the family's haul would go with the scene. No step is taken while they are open.
    co_await NextStep();
    // The player may have gone during the wait; the season has turned either way.
    if (Managers::player->playerGO)
        Scenes::LoadInBackground(Managers::season->SceneOf(Managers::player->CurLocation()));
}
