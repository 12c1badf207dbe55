/*
 * Two of the buttons follow the site near the player and show or hide themselves; the other two
 * are set up by the nest panel and merely become inert. All four keep their site and pass it to a
 * link when pressed. The link fills the panel, opens the target window and closes the game's.
 */
#include "game/ui/building/site_buttons.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "game/ui/building/building_panel.h"
#include "game/ui/building/repair_panel.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/sites.h"

REGISTER_COMPONENT(OpenBuildingWindowButton, OpenRepairWindowButton, NestUpgradeButton, NestRepairButton)

void BuildWindowLink::Open(const ConstructionSite* site, const Event<>& opening) const
{
    if (buildingPanel)
        buildingPanel->SetupBuildingPanel(site);
    // Raised before the window opens, so that a listener knows which button opened it by the time
    // the player can press anything inside.
    opening.Raise();
    buildWindow->Open();
    gameWindow->BackClose(false);
}

void RepairWindowLink::Open(RepairSite* site) const
{
    if (repairPanel)
        repairPanel->SetupRepairPanel(site);
    repairWindow->Open();
    gameWindow->BackClose(false);
}

void OpenBuildingWindowButton::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerHoleBuilder> builder;
    if (!FindParts(playerGO, "OpenBuildingWindowButton", builder))
        return;
    builder->NearCSEvent.Subscribe(this, &OpenBuildingWindowButton::OnNearCS);
    // The upgrade may have been the last one, so the same site is tested again.
    builder->UpgradeEvent.Subscribe(this, [this] { OnNearCS(nearCS); });
}

void OpenBuildingWindowButton::OnNearCS(ConstructionSite* cs)
{
    nearCS = cs;
    ShowWhile(cs && cs->HasNextLevel());
}

// Tests the site again after each repair, also after a nest's, which the nest's builder makes.
void OpenRepairWindowButton::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerHoleBuilder> builder;
    Ref<PlayerNestBuilder> nestBuilder;
    if (!FindParts(playerGO, "OpenRepairWindowButton", builder, nestBuilder))
        return;
    builder->NearRSEvent.Subscribe(this, &OpenRepairWindowButton::OnNearRS);
    builder->RepairEvent.Subscribe(this, [this](RepairSite& rs) { OnNearRS(&rs); });
    nestBuilder->RepairNestEvent.Subscribe(this, [this] { OnNearRS(nearRS); });
}

void OpenRepairWindowButton::OnNearRS(RepairSite* rs)
{
    nearRS = rs;
    // No site and a site without a building both end as null, which hides the button.
    const IRepairableBuilding* building = rs ? rs->repairableBuilding.Get() : nullptr;
    ShowWhile(building && building->CurDurability() < building->MaxDurability() - building->DurabilityPerRepair());
}

void NestUpgradeButton::SetupButton(ConstructionSite* cs)
{
    nearCS = cs;
    // Asks whether a level is left, not whether it can be built now; the build window's own button
    // asks that with IsCanUpgrade().
    myButton->interactable = cs && cs->HasNextLevel();
}

void NestRepairButton::SetupButton(RepairSite* rs)
{
    nearRS = rs;
    myButton->interactable = rs != nullptr;
}
