/*
 * Shows the health of whatever target the aggressor currently has, and hides the bar when there is
 * none. Changes of aggression and the mouse's own hits look the target up again, while followers'
 * hits only move the bar. Ratio reads curEnemyDT, so that must be set before the bar is refreshed.
 */
#include "engine/scene/reflection.h"
#include "game/family/player_family_controller.h"
#include "game/player/combat/player_agressor.h"
#include "game/player/combat/player_damage_dealer.h"
#include "game/player/damage_taker.h"
#include "game/ui/hud/status_bar.h"

/// The health of the animal that the mouse is fighting, for as long as there is one.
class EnemyHealthBar : public StatusBar {
    void OnInitializeUI() override;
    void OnPlayerSpawned(SceneObject& playerGO) override;
    std::optional<float> Ratio() const override;
    void OnEnemyHit();
    void UpdateBarState();
    void UpdateBarVal();
    void ChangeBarState(bool isShown);

    Ref<PlayerAgressor> aggressor;
    Ref<PlayerDamageDealer> damageDealer;
    Ref<DamageTaker> curEnemyDT;
};
REGISTER_COMPONENT(EnemyHealthBar)

void EnemyHealthBar::OnInitializeUI()
{
    StatusBar::OnInitializeUI();
    // Binding in the base call may already have found an enemy, so the visibility follows
    // curEnemyDT instead of simply starting hidden.
    ChangeBarState(curEnemyDT != nullptr);
}

void EnemyHealthBar::OnPlayerSpawned(SceneObject& playerGO)
{
    if (Ref<PlayerFamilyController> famContr;
        FindParts(playerGO, "EnemyHealthBar", aggressor, damageDealer, famContr)) {
        aggressor->AggressionChangeEvent.Subscribe(this, &EnemyHealthBar::UpdateBarState);
        damageDealer->HitEnemyEvent.Subscribe(this, &EnemyHealthBar::OnEnemyHit);
        famContr->FollowerHitEnemyEvent.Subscribe(this, &EnemyHealthBar::UpdateBarVal);
    }
    // The enemy of an earlier mouse is dropped first, so the bar resets to full before the new
    // mouse's target is looked up.
    curEnemyDT = nullptr;
    UpdateBarInstant();
    UpdateBarState();
}

std::optional<float> EnemyHealthBar::Ratio() const
{
    // Without an enemy the ratio is 1 and not empty, because an empty one would leave the bar at
    // the last enemy's value.
    return curEnemyDT ? curEnemyDT->CurHealth() / curEnemyDT->MaxHealth() : 1;
}

void EnemyHealthBar::OnEnemyHit()
{
    // The state goes first, since it may switch curEnemyDT, whose ratio the next call moves to.
    UpdateBarState();
    UpdateBarVal();
}

void EnemyHealthBar::UpdateBarState()
{
    const Ref<SceneObject> target = aggressor ? aggressor->TryGetAggressionTarget() : nullptr;
    const Ref<DamageTaker> enemy = target ? target->GetComponent<DamageTaker>() : nullptr;
    // The exchange stores the new enemy and hands back the old one. Only a real change makes the
    // bar jump, so it never slides from one animal's health to another's.
    if (std::exchange(curEnemyDT, enemy) != enemy)
        UpdateBarInstant();
    ChangeBarState(enemy != nullptr);
}

void EnemyHealthBar::UpdateBarVal()
{
    if (curEnemyDT)
        MoveToRatio();
}

void EnemyHealthBar::ChangeBarState(bool isShown)
{
    // UpdateBarState runs at each of the mouse's hits; without this return, UpdateBarInstant would
    // cut short the movement of a bar that is already shown.
    if (bar.IsEnabled() == isShown)
        return;
    bar.SetEnabled(isShown);
    if (isShown)
        UpdateBarInstant();
}
