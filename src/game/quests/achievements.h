#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"
#include "game/quests/achievement_event.h"
#include "game/world/construction_type.h"

class GPInit;

/// Turns achievement events into the saved states and counters, and reports them while the player is signed in.
class Achievements : public Component {
public:
    Event<> GoldRushAchieveEvent;

    int HoursToThankYou() const { return m_hoursToThankYou; }
    /// The one achievement that the social service does not hear of.
    float ThankYouPercent() const;

private:
    FIELDS(m_hoursToThankYou, loveGiftCount, apartmentMask, holeMask, newbieLvl, experiencedLvl, oldTimerLvl,
           realMouseLvl, trueGamerLvl, killsForSquaddie, killsForSoldier, gathererFood, cleanerNotFood, gluttonEatCount)

    void OnCreate() override;
    void Init();
    void OnGPLogin();
    void ReportAllAchieves();

    void OnAchievementEvent(AchievementType type, const AchievementEventArgs& args);
    void Handle(AchievementType type, const ItemAchievementEventArgs* item);
    void CheckBuildings() const;
    void CountStored(const ItemAchievementEventArgs& item) const;
    void CountEaten(const ItemAchievementEventArgs& item) const;

    // Each works out a percentage, sets the state at 100, and reports.
    void ReportGoldRush() const;
    void ReportThankYou() const;
    void ReportLove() const;
    void ReportLevels() const;
    void ReportKills() const;
    void ReportStored() const;
    void ReportEaten() const;

    Ref<GPInit> gpInit;
    int m_hoursToThankYou = 8;
    int loveGiftCount = 30;
    ConstructionType apartmentMask = ConstructionType::House_Bedroom_Nest | ConstructionType::House_SpoungeDuck_Statue
        | ConstructionType::House_Moneybag_Statue | ConstructionType::House_Mousetrap_Statue
        | ConstructionType::House_HoleEntrance1 | ConstructionType::House_HoleEntrance2;
    LocationType holeMask = Locations::holes;
    int newbieLvl = 5;
    int experiencedLvl = 20;
    int oldTimerLvl = 50;
    int realMouseLvl = 75;
    int trueGamerLvl = 100;
    int killsForSquaddie = 5;
    int killsForSoldier = 15;
    int gathererFood = 1500;
    int cleanerNotFood = 300;
    int gluttonEatCount = 300;
};
