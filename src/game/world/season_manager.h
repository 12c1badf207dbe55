#pragma once

#include "game/core/save/saving_manager.h"
#include "game/player/location_type.h"

NAMED_ENUM(SeasonType, Summer = 1, Winter = 2)

/// Holds the season and knows which scene shows each side of the world in it.
class SeasonManager : public SavingManager {
public:
    Event<> ChangeSeasonEvent;

    /// Off, the season stays as data sets it: its clock stands still and nothing of it is saved.
    bool enableSeasons = false;
    SeasonType curSeason = SeasonType::Summer;
    /// Seconds of play that the season has lasted.
    float curSeasonCoolodwn = 0;
    /// The season is over, and turns at the next sleep in a bedroom.
    bool isTimeChangeSeason = false;

    /// Does nothing unless the seasons are enabled.
    void Init();

    const std::string& SummerForestScene() const { return summerForestScene; }
    const std::string& WinterForestScene() const { return winterForestScene; }
    const std::string& HouseScene() const { return houseScene; }
    /// The scene that holds a location in the current season.
    const std::string& SceneOf(LocationType location) const;

private:
    std::string summerForestScene = "Test";
    std::string winterForestScene = "Test Winter";
    std::string houseScene = "Building2";

    MORE_FIELDS(SavingManager, enableSeasons, summerForestScene, winterForestScene, houseScene, curSeason,
                curSeasonCoolodwn, isTimeChangeSeason)
};

/// Turns the season when the mouse sleeps in a bedroom after the season's time is up.
class SeasonChanger : public Component {
public:
    Event<> ChangeSeasonEvent;

    void TryChangeSeason();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPlayerSpawned(SceneObject& player);
    float CurSeasonDuration() const;
    Routine WakeInNewSeason();

    float summerDurationNovice = 1200;
    float summerDurationExperienced = 900;
    float winterDuration = 900;
    LocationType bedroomMask = Locations::bedrooms;

    FIELDS(summerDurationNovice, summerDurationExperienced, winterDuration, bedroomMask)
};
