// The buttons inside the build and repair windows, which ask the brain to do the work.

#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/building/repair_panel.h"
#include "game/ui/building/site_buttons.h"
#include "game/ui/windows/window_buttons.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/sites.h"

using Oskren::Input;

/// Builds what the window shows, and leaves the window once that is done.
class UpgradeBuildingButton : public PlayerBoundUI {
    void OnInitializeUI() override
    {
        // One window serves both holes and nests, so the button that opened it decides what a
        // press means. The link raises this event before it opens the window, so the flag is
        // already right when the player can press.
        openBuildWindowButton->OpenBuildWindowEvent.Subscribe(this, [this] { isNestUpgrading = false; });
        for (NestUpgradeButton* button : nestUpgradeButtons)
            button->OpenBuildWindowEvent.Subscribe(this, [this] { isNestUpgrading = true; });
        PlayerBoundUI::OnInitializeUI();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerHoleBuilder> holeBuilder;
        Ref<PlayerNestBuilder> nestBuilder;
        if (!FindParts(playerGO, "UpgradeBuildingButton", holeBuilder, nestBuilder))
            return;
        // Leaves on the builder's event rather than on the press, so a press that leads to no
        // upgrade keeps the window open.
        holeBuilder->UpgradeEvent.Subscribe(this, [this] { cancelButton->ChangeWindow(); });
        nestBuilder->UpgradeNestEvent.Subscribe(this, [this] { cancelButton->ChangeWindow(); });
    }

    void UpgradeBuilding()
    {
        // Nothing is built here: a press just sets one of two input flags, the nest's if
        // isNestUpgrading is true and the hole's otherwise.
        PlayClick(UISound);
        (isNestUpgrading ? Input::isNestUpgradePressed : Input::isUpgradePressed) = true;
    }

    Ref<BackgroundSound> UISound;
    Ref<WindowChangeButton> cancelButton;
    Ref<OpenBuildingWindowButton> openBuildWindowButton;
    std::vector<Ref<NestUpgradeButton>> nestUpgradeButtons;
    // Set anew by the buttons above at each opening, so it needs no reset on leaving.
    bool isNestUpgrading = false;
    FIELDS(UISound, cancelButton, openBuildWindowButton, nestUpgradeButtons, isNestUpgrading)
    OPERATIONS(UpgradeBuilding)
};

/// Repairs the nest by a step; the window stays open for the next.
class RepairButton : public PlayerBoundUI {
    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerNestBuilder> nestBuilder;
        if (!FindParts(playerGO, "RepairButton", builder, nestBuilder))
            return;
        // Either kind of repair fills the panel again from the site it kept, so the bar, the
        // conditions and the button follow the new durability.
        builder->RepairEvent.Subscribe(this, [this] { repPanel->UpdatePanel(); });
        nestBuilder->RepairNestEvent.Subscribe(this, [this] { repPanel->UpdatePanel(); });
    }

    void Repair()
    {
        PlayClick(UISound);
        // The panel is not refreshed here, since the repair has yet to happen.
        Input::isNestRepairPressed = true;
    }

    Ref<BackgroundSound> UISound;
    // Found when the player spawns rather than set by the data, so it is not among the fields.
    Ref<PlayerHoleBuilder> builder;
    Ref<RepairPanel> repPanel;
    FIELDS(UISound, repPanel)
    OPERATIONS(Repair)
};

REGISTER_COMPONENT(UpgradeBuildingButton, RepairButton)
