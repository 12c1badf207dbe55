#pragma once

#include "game/ui/hud/special_button.h"

class BuildingPanel;
class Button;
class ConstructionSite;
class RepairPanel;
class RepairSite;

/// The way from the game's window to the build window, filled in for one site.
struct BuildWindowLink {
    Ref<Window> gameWindow, buildWindow;
    Ref<BuildingPanel> buildingPanel;
    FIELDS(gameWindow, buildWindow, buildingPanel)

    void Open(const ConstructionSite* site, const Event<>& opening) const;
};

/// The same for the repair window.
struct RepairWindowLink {
    Ref<Window> gameWindow, repairWindow;
    Ref<RepairPanel> repairPanel;
    FIELDS(gameWindow, repairWindow, repairPanel)

    void Open(RepairSite* site) const;
};

/// Shows at a site where something is left to build.
class OpenBuildingWindowButton : public SpecialButton {
public:
    Event<> OpenBuildWindowEvent;

private:
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void OnNearCS(ConstructionSite* cs);
    void OpenBuildWindow() { link.Open(nearCS, OpenBuildWindowEvent); }

    BuildWindowLink link;
    Ref<ConstructionSite> nearCS;
    FIELDS(link, nearCS)
    OPERATIONS(OpenBuildWindow)
};

/// Shows at a site where a whole step of repair would fit.
class OpenRepairWindowButton : public SpecialButton {
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void OnNearRS(RepairSite* rs);
    void OpenRepairWindow() { link.Open(nearRS); }

    RepairWindowLink link;
    Ref<RepairSite> nearRS;
    FIELDS(link, nearRS)
    OPERATIONS(OpenRepairWindow)
};

/// The nest panel's button for building or upgrading.
class NestUpgradeButton : public Component {
public:
    Event<> OpenBuildWindowEvent;

    void SetupButton(ConstructionSite* cs);

private:
    void OpenBuildWindow() { link.Open(nearCS, OpenBuildWindowEvent); }

    Ref<Button> myButton;
    BuildWindowLink link;
    Ref<ConstructionSite> nearCS;
    FIELDS(myButton, link, nearCS)
    OPERATIONS(OpenBuildWindow)
};

/// The nest panel's button for repairing.
class NestRepairButton : public Component {
public:
    void SetupButton(RepairSite* rs);

private:
    void OpenRepairWindow() { link.Open(nearRS); }

    Ref<Button> myButton;
    RepairWindowLink link;
    Ref<RepairSite> nearRS;
    FIELDS(myButton, link, nearRS)
    OPERATIONS(OpenRepairWindow)
};
