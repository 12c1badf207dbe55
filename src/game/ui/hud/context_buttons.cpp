// The buttons that appear beside water, a nest, a snow heap or something to gnaw.

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "game/core/input.h"
#include "game/player/actions/player_digger.h"
#include "game/player/actions/player_ruiner.h"
#include "game/player/needs/player_eater.h"
#include "game/player/needs/player_sleeper.h"
#include "game/ui/hud/special_button.h"

using Oskren::Input;

/// Drinks.
class DrinkButton : public SpecialButton {
    // Subscribing only once the part is found lets ChangeEaterWaterState use eater without a null
    // check.
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "DrinkButton", eater))
            eater->NearWaterEvent.Subscribe(this, &DrinkButton::ChangeEaterWaterState);
    }

    void ChangeEaterWaterState() { ShowWhile(eater->CanDrink()); }
    // The press only raises a flag in Input; nothing here calls the eater directly.
    void Drink() { Input::isDrinkPressed = true; }

    Ref<PlayerEater> eater;
    OPERATIONS(Drink)
};

/// Shows beside a nest, and can be pressed once the mouse is tired enough.
class SleepButton : public SpecialButton {
    void OnInitializeUI() override
    {
        // The base binds to the player, at once if there is one, so it goes first and the refresh
        // below can already see the sleeper. Without a player the refresh hides the button.
        SpecialButton::OnInitializeUI();
        OnNearNest();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (!FindParts(playerGO, "SleepButton", sleeper))
            return;
        // Being near a nest decides whether the button shows, and tiredness whether it can be
        // pressed. Tiredness can change while the mouse stays beside the nest, so all these events
        // lead to the same refresh.
        for (Event<>* event : {&sleeper->NearNestEvent, &sleeper->SleepEvent, &sleeper->CheerfulChangeEvent})
            event->Subscribe(this, &SleepButton::OnNearNest);
    }

    void OnNearNest()
    {
        // OnInitializeUI can call this before a mouse has spawned, so sleeper may still be null
        // here, unlike in the other buttons' refreshes.
        const bool isNearNest = sleeper && sleeper->HaveNearNest();
        if (isNearNest)
            button->interactable = sleeper->CanSleepInNest();
        // SetShown rather than ShowWhile: this button keeps its place among its siblings.
        SetShown(isNearNest);
    }

    void Sleep() { Input::isSleepPressed = true; }

    Ref<Button> button;
    Ref<PlayerSleeper> sleeper;
    FIELDS(button)
    OPERATIONS(Sleep)
};

/// Digs a snow heap.
class DiggButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "DiggButton", digger))
            digger->NearHeapEvent.Subscribe(this, &DiggButton::UpdateButtonState);
    }

    void UpdateButtonState() { ShowWhile(digger->CanDigg()); }
    void Digg() { Input::isDiggPressed = true; }

    Ref<PlayerDigger> digger;
    OPERATIONS(Digg)
};

/// Gnaws.
class RuinButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "RuinButton", ruiner))
            ruiner->NearRuinItemEvent.Subscribe(this, &RuinButton::UpdateButtonState);
    }

    void UpdateButtonState() { ShowWhile(ruiner->CanRuin()); }
    void Ruin() { Input::isRuinPressed = true; }

    Ref<PlayerRuiner> ruiner;
    OPERATIONS(Ruin)
};

REGISTER_COMPONENT(DrinkButton, SleepButton, DiggButton, RuinButton)
