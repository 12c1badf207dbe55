/*
 * Shows one of three objects for the nest near the player, or none. The nest builder's event hands
 * over both sites, and upgrades, repairs and changes of durability then run the same update again
 * on the sites kept from it. An update moves the durability subscription, readies the buttons of
 * the present state and swaps that state's object in. Leaving the bedrooms clears both sites.
 */
#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/player/player_teleporter.h"
#include "game/ui/building/site_buttons.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/sites.h"

#include <fmt/format.h>

/// Beside a nest's place, tells whether the nest is missing, destroyed or standing, and offers the work to be done.
class NestPanel : public PlayerBoundUI {
    void OnInitializeUI() override;
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void OnChangeLocation(LocationType previous, LocationType current);
    void Refresh() { UpdatePanelState(nearNestCS, nearNestRS); }
    void UpdatePanelState(ConstructionSite* cs, RepairSite* rs);
    Ref<SceneObject> SetupState();
    void UpdateDurability();

    Ref<ConstructionSite> nearNestCS;
    Ref<RepairSite> nearNestRS;
    Ref<SceneObject> nestExistUI, nestNotExistUI, nestDestroyedUI;
    Ref<SceneObject> curUI;
    Ref<NestRepairButton> repairButton, destroyedRepairButton;
    Ref<NestUpgradeButton> upgradeButton, buildButton;
    Ref<Text> durabilityText;
    FIELDS(nestExistUI, nestNotExistUI, nestDestroyedUI, curUI, repairButton, destroyedRepairButton, upgradeButton,
           buildButton, durabilityText)
};
REGISTER_COMPONENT(NestPanel)

void NestPanel::OnInitializeUI()
{
    // There are no sites yet, so this hides an object that the data may have set as curUI.
    Refresh();
    PlayerBoundUI::OnInitializeUI();
}

void NestPanel::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerNestBuilder> builder;
    Ref<PlayerTeleporter> teleporter;
    if (!FindParts(playerGO, "NestPanel", builder, teleporter))
        return;
    builder->NearNestEvent.Subscribe(this, &NestPanel::UpdatePanelState);
    builder->UpgradeNestEvent.Subscribe(this, &NestPanel::Refresh);
    builder->RepairNestEvent.Subscribe(this, &NestPanel::Refresh);
    teleporter->ChangeLocationEvent.Subscribe(this, &NestPanel::OnChangeLocation);
}

void NestPanel::OnChangeLocation(LocationType /*previous*/, LocationType current)
{
    // A move that ends in a bedroom keeps the sites as they are.
    if (!HasAny(current, Locations::bedrooms))
        UpdatePanelState(nullptr, nullptr);
}

void NestPanel::UpdatePanelState(ConstructionSite* cs, RepairSite* rs)
{
    // Must come before nearNestRS is overwritten, as the old building could not be reached
    // afterwards. A refresh passes the same site again, and this keeps it at one subscription.
    if (nearNestRS)
        nearNestRS->repairableBuilding->DurabilityChangeEvent().Unsubscribe(this);
    nearNestCS = cs;
    nearNestRS = rs;
    if (rs) // a sleep may wear the nest out altogether, so more than the figure can change
        rs->repairableBuilding->DurabilityChangeEvent().Subscribe(this, &NestPanel::Refresh);

    // Both sites are needed: the upgrade is read from one and the durability from the other.
    const Ref<SceneObject> next = cs && rs ? SetupState() : nullptr;
    // If the state has not changed, its object stays active rather than being switched off and on.
    if (curUI && curUI != next)
        curUI->SetActive(false);
    curUI = next;
    if (curUI)
        curUI->SetActive(true);
}

/// Readies the buttons of the nest's present state, and gives that state's object.
Ref<SceneObject> NestPanel::SetupState()
{
    // Below 0 nothing has been built. This is tested before the durability, so an unbuilt nest
    // counts as missing and not as destroyed.
    if (nearNestCS->upgradableBuilding->CurUpgrade() < 0) {
        buildButton->SetupButton(nearNestCS);
        return nestNotExistUI;
    }
    if (IRepairableBuildingExtension::IsBuildingBroken(*nearNestRS->repairableBuilding)) {
        destroyedRepairButton->SetupButton(nearNestRS);
        return nestDestroyedUI;
    }
    repairButton->SetupButton(nearNestRS);
    upgradeButton->SetupButton(nearNestCS);
    UpdateDurability();
    return nestExistUI;
}

void NestPanel::UpdateDurability()
{
    const IRepairableBuilding& nest = *nearNestRS->repairableBuilding;
    durabilityText->SetText(fmt::format("{}/{}", nest.CurDurability(), nest.MaxDurability()));
}
