#include "engine/scene/reflection.h"
#include "engine/scene/subscribe_to_all.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/ui/hud/status_bar.h"

/// The spouse's love, shown while she follows the player.
class FollowerWifeBar : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerWifeKeeper> wifeKeeper;
        if (!FindParts(playerGO, "FollowerWifeBar", famContr, wifeKeeper))
            return;
        // A sleep out of doors spends her love while the bar is showing.
        SubscribeToAll(this, &FollowerWifeBar::UpdateBar, famContr->SummonEvent, famContr->UnsummonEvent,
                       famContr->FollowerAddLoveEvent, wifeKeeper->GiveGiftEvent, wifeKeeper->SpendLoveEvent);
        UpdateBar();
    }

    void UpdateBar()
    {
        constexpr float moveSeconds = 0.5f;
        bar.SetEnabled(famContr->isWifeSummoned());
        bar.SetValueSlowly(Managers::family->WifeLoveRatio(), {}, moveSeconds);
    }

    // Closing the window ends a move half way, and nothing else would finish it.
    void OnEnable() override { bar.SetValueInstant(Managers::family->WifeLoveRatio()); }

    Oskren::UI_Bar bar;
    Ref<PlayerFamilyController> famContr;
    FIELDS(bar)
};

/// The base of the bars that show while the child follows the player at one stage of its life.
class ChildBar : public StatusBar {
protected:
    /// False when the player has no family controller.
    bool Bind(SceneObject& playerGO, const char* name, int stage)
    {
        if (!FindParts(playerGO, name, famContr))
            return false;
        shownStage = stage;
        SubscribeToAll(this, &ChildBar::UpdateBar, famContr->SummonEvent, famContr->UnsummonEvent,
                       Managers::family->childLevelingData.StageUpEvent);
        UpdateBarInstant();
        UpdateBar();
        return true;
    }

    void UpdateBar()
    {
        bar.SetEnabled(famContr->isChildSummoned() && Managers::family->childStageLvl() == shownStage);
        MoveToRatio();
    }

    Ref<PlayerFamilyController> famContr;

private:
    int shownStage = 0;
};

class ChildGrowBar : public ChildBar {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (Bind(playerGO, "ChildGrowBar", FamilyManager::learningChild))
            Managers::family->childLevelingData.ExpGainEvent.Subscribe(this, &ChildGrowBar::UpdateBar);
    }

    std::optional<float> Ratio() const override { return Managers::family->ChildGrowthRatio(); }
};

class ChildLoveBar : public ChildBar {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (Bind(playerGO, "ChildLoveBar", FamilyManager::grownChild))
            famContr->FollowerAddLoveEvent.Subscribe(this, &ChildLoveBar::UpdateBar);
    }

    std::optional<float> Ratio() const override { return Managers::family->ChildLoveRatio(); }
};

REGISTER_COMPONENT(FollowerWifeBar, ChildGrowBar, ChildLoveBar)
