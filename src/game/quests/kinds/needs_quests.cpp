// Quests that come up when one of the mouse's needs runs low.

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/needs/player_eater.h"
#include "game/player/player_manager.h"
#include "game/quests/quest_behaviour.h"
#include "game/world/season_manager.h"

#include <cmath>

/// Eat until the satiety, in whole percent, reaches the target.
class SatisfyHungerQuest : public QuestBehaviour {
public:
    SatisfyHungerQuest()
        : QuestBehaviour(QuestId::SatisfyHunger)
    {
    }

    // The limit is inclusive and in percent: a satiety of 0.2 becomes 20 and qualifies.
    bool CanStart(int) const override { return Satiety() <= satietyPercToStart; }

private:
    static float Satiety() { return Managers::player->curSatietyPercent * 100; }

    // Starts from the present satiety, with the fraction cut off and not rounded: 57.9 percent
    // gives 57, so a target is met only when its whole percent is really reached.
    void StartQuest() override { Reach(std::trunc(Satiety())); }

    void EventProcessing(QuestEventType type, const QuestEventArgs&) override
    {
        // Any event that arrives brings the stored progress in line with the satiety, which may
        // also have fallen. UpdateProgress is called only when the event is a meal.
        SetCurProgress(std::trunc(Satiety()));
        if (type == QuestEventType::SatisfyHunger)
            UpdateProgress();
    }

    float satietyPercToStart = 20;
    MORE_FIELDS(QuestBehaviour, satietyPercToStart)
};

/// Drink once.
class SatisfyThirstQuest : public DeedQuest {
public:
    SatisfyThirstQuest()
        : DeedQuest(QuestId::SatisfyThirst, QuestEventType::SatisfyThirst)
    {
    }

    // Until a player has spawned and been bound there is no eater, and the quest cannot start.
    bool CanStart(int) const override { return eater && eater->IsThirst(); }

private:
    void OnCreate() override { Managers::player->BindToPlayer(this, &SatisfyThirstQuest::OnPlayerSpawned); }

    // Takes the eater from the player object it is given, so a later spawn replaces the earlier
    // reference.
    void OnPlayerSpawned(SceneObject& player)
    {
        eater = player.GetComponent<PlayerEater>();
        if (!eater)
            Log::Error("Null ref: SatisfyThirstQuest");
    }

    Ref<PlayerEater> eater;
};

/// Heal until the health, in percent, reaches the target.
class CureQuest : public QuestBehaviour {
public:
    CureQuest()
        : QuestBehaviour(QuestId::Cure)
    {
    }

    bool CanStart(int) const override { return Health() <= hpPercentToStart; }

private:
    static float Health() { return Managers::player->curHealthPercent * 100; }

    // Health already there counts towards the target: starting at 15 percent with a target of 60
    // leaves 45 to heal.
    void StartQuest() override { Reach(Health()); }

    void EventProcessing(QuestEventType type, const QuestEventArgs&) override
    {
        if (type == QuestEventType::Cure)
            Reach(Health());
    }

    float hpPercentToStart = 20;
    MORE_FIELDS(QuestBehaviour, hpPercentToStart)
};

/// Warm up until the heat, as a fraction, reaches the target.
class GetWarmQuest : public QuestBehaviour {
public:
    GetWarmQuest()
        : QuestBehaviour(QuestId::GetWarm)
    {
    }

    // Both must hold: the player is cold and it is winter.
    bool CanStart(int) const override
    {
        return Managers::player->curHeatPercent <= heatPercentToStart
            && Managers::season->curSeason == SeasonType::Winter;
    }

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs&) override
    {
        // The heat is passed on as a fraction, so half warm is 0.5 and not 50, and the target has
        // to use the same scale.
        if (type == QuestEventType::GetWarm)
            Reach(Managers::player->curHeatPercent);
    }

    float heatPercentToStart = 0.2f;
    MORE_FIELDS(QuestBehaviour, heatPercentToStart)
};

/// Sleep once.
class GetSleepQuest : public DeedQuest {
public:
    GetSleepQuest()
        : DeedQuest(QuestId::GetSleep, QuestEventType::GetSleep)
    {
    }

    // This limit is a fraction, unlike the percent limits for hunger and health: 0.15 stands for
    // 15 percent.
    bool CanStart(int) const override { return Managers::player->curCheerfulPercent <= cheerfulPercentToStart; }

private:
    float cheerfulPercentToStart = 0.15f;
    MORE_FIELDS(QuestBehaviour, cheerfulPercentToStart)
};

REGISTER_COMPONENT(SatisfyHungerQuest, SatisfyThirstQuest, CureQuest, GetWarmQuest, GetSleepQuest)
