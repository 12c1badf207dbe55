// The bars of the mouse's four needs.

#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/needs/player_warm_body.h"
#include "game/ui/hud/status_bar.h"
#include "game/world/season_manager.h"

/// How full the mouse is.
class SatietyBar : public StatusBar {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "SatietyBar", eater))
            return;
        eater->satietyChangeEvent.Subscribe(this, &SatietyBar::OnChange);
        // A newly spawned mouse's satiety is set at once; only later changes slide, through
        // OnChange.
        UpdateBarInstant();
    }

    void OnChange() { MoveToRatio(); }

    std::optional<float> Ratio() const override
    {
        // Before an eater is found there is nothing to divide, and the empty result makes both
        // kinds of refresh leave the bar and its alarm alone.
        return eater ? std::optional(eater->CurSatiety() / eater->MaxSatiety()) : std::nullopt;
    }

    Ref<PlayerEater> eater;
};

/// How healthy the mouse is.
class HealthBar : public StatusBar {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "HealthBar", damageTaker))
            return;
        // Healing and both kinds of damage share one handler, because the bar reads the current
        // health afresh and needs no amount from the event.
        damageTaker->restoreHealthEvent.Subscribe(this, &HealthBar::OnChangeHealth);
        damageTaker->TakeAttackDamageEvent.Subscribe(this, &HealthBar::OnChangeHealth);
        damageTaker->TakeDamageEvent.Subscribe(this, &HealthBar::OnChangeHealth);
        UpdateBarInstant();
    }

    void OnChangeHealth() { MoveToRatio(); }

    std::optional<float> Ratio() const override
    {
        return damageTaker ? std::optional(damageTaker->CurHealth() / damageTaker->MaxHealth()) : std::nullopt;
    }

    Ref<PlayerDamageTaker> damageTaker;
};

/// How warm the mouse is; shown in winter only.
class HeatBar : public StatusBar {
    void OnInitializeUI() override
    {
        // The season is applied before the base binds to the player. If a mouse is already there,
        // OnPlayerSpawned runs inside that base call, and its first refresh depends on whether the
        // bar is enabled.
        Managers::season->ChangeSeasonEvent.Subscribe(this, &HeatBar::OnChangeSeason);
        OnChangeSeason();
        StatusBar::OnInitializeUI();
    }

    void OnChangeSeason() { bar.SetEnabled(Managers::season->curSeason == SeasonType::Winter); }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "HeatBar", warmBody))
            return;
        // This subscription holds all year; it is Ratio that makes the handler do nothing while
        // the bar is off.
        warmBody->ChangeHeatEvent.Subscribe(this, &HeatBar::UpdateBar);
        UpdateBarInstant();
    }

    void UpdateBar() { MoveToRatio(); }

    std::optional<float> Ratio() const override
    {
        // A disabled bar has no ratio, so changes of heat outside winter neither move it nor touch
        // its alarm.
        return warmBody && bar.IsEnabled() ? std::optional(warmBody->CurHeat() / warmBody->MaxHeat()) : std::nullopt;
    }

    Ref<PlayerWarmBody> warmBody;
};

/// How rested the mouse is.
class CheerfulBar : public StatusBar {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "CheerfulBar", _sleeper))
            return;
        // CheerfulChangeEvent also refreshes SleepButton, so the bar and the button follow the
        // same change.
        _sleeper->CheerfulChangeEvent.Subscribe(this, &CheerfulBar::OnChange);
        UpdateBarInstant();
    }

    void OnChange() { MoveToRatio(); }

    std::optional<float> Ratio() const override
    {
        // The sleeper is checked before either value is read, since the window may open, and ask
        // for a refresh, before a mouse has spawned.
        return _sleeper ? std::optional(_sleeper->CurCheerful() / _sleeper->MaxCheerful()) : std::nullopt;
    }

    Ref<PlayerSleeper> _sleeper;
};

REGISTER_COMPONENT(SatietyBar, HealthBar, HeatBar, CheerfulBar)
