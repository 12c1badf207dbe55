/*
 * Shows and hides the markers of the places where the mouse builds and repairs, and passes
 * requests on to the building. A construction site follows the events of a separate Trigger, while
 * a repair site uses its own collider callbacks and also listens to the building's durability.
 * Without a building, requests to either are answered with false.
 */
#include "game/world/burrow/sites.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"

REGISTER_COMPONENT(Trigger, ConstructionSite, RepairSite)

void Trigger::OnTriggerEnter(Collider& other)
{
    if (layerMask.Contains(other.Object().GetLayer()))
        TriggerEnterEvent.Raise();
}

void Trigger::OnTriggerExit(Collider& other)
{
    if (layerMask.Contains(other.Object().GetLayer()))
        TriggerExitEvent.Raise();
}

void ConstructionSite::OnStart()
{
    // Set first, since both calls below read it.
    upgradableBuilding = upgradeBeh;
    ShowView(false);
    CheckMaxUpgrade();
    if (myTrigger) {
        myTrigger->TriggerEnterEvent.Subscribe(this, [this] { ShowView(true); });
        myTrigger->TriggerExitEvent.Subscribe(this, [this] { ShowView(false); });
    }
}

void ConstructionSite::ShowView(bool isNear)
{
    // With the mouse near, an unbuilt site (-1) shows the building. At level 0 with more to come,
    // neither object shows until the mouse leaves, and then the marker does.
    if (buildingMeshObj)
        buildingMeshObj->SetActive(isNear && upgradableBuilding && upgradableBuilding->CurUpgrade() == -1);
    if (myMeshObj)
        myMeshObj->SetActive(!isNear && HasNextLevel());
}

bool ConstructionSite::HasNextLevel() const
{
    return upgradableBuilding && IUpgradableBuildingExstension::NextConditions(*upgradableBuilding);
}

bool ConstructionSite::IsCanUpgrade() const
{
    return upgradableBuilding && IUpgradableBuildingExstension::IsCanUpgrade(*upgradableBuilding);
}

bool ConstructionSite::TryUpgrade(const std::function<void()>& onLastLevel)
{
    if (!upgradableBuilding || !IUpgradableBuildingExstension::TryUpgrade(*upgradableBuilding))
        return false;
    // The mouse may still be near, with no trigger event to call ShowView, so the preview has to
    // be hidden here.
    if (buildingMeshObj)
        buildingMeshObj->SetActive(false);
    CheckMaxUpgrade(onLastLevel);
    return true;
}

void ConstructionSite::CheckMaxUpgrade(const std::function<void()>& onLastLevel)
{
    // A site without a building has no next level either, so its trigger goes off too.
    if (HasNextLevel())
        return;
    if (myTrigger)
        myTrigger->Object().SetActive(false);
    if (onLastLevel)
        onLastLevel();
}

void RepairSite::OnStart()
{
    myCol = GetComponentInChildren<Collider>(Inactive::Include);
    PlayerEnterEvent.Subscribe(this, &RepairSite::ShowView);
    repairableBuilding = repairBeh.As<IRepairableBuilding>();
    // A change of durability repeats the last known state, so the marker follows it without the
    // mouse moving.
    if (repairableBuilding)
        repairableBuilding->DurabilityChangeEvent().Subscribe(this, [this] { ShowView(enterState); });
    ShowView(false);
}

void RepairSite::OnTriggerEnter(Collider& other)
{
    if (other.Object().GetLayer() == scanerLayer)
        PlayerEnterEvent.Raise(true);
}

void RepairSite::OnTriggerExit(Collider& other)
{
    if (other.Object().GetLayer() == scanerLayer)
        PlayerEnterEvent.Raise(false);
}

void RepairSite::ShowView(bool isScanerInside)
{
    enterState = isScanerInside;
    if (!myMeshObj)
        return;
    const bool isShown = !enterState && IsWorn();
    myMeshObj->SetActive(isShown);
    myCol->SetEnabled(isShown);
}

// A nest wears even before it is built, when there is nothing to mend.
bool RepairSite::IsWorn() const
{
    const IRepairableBuilding* building = repairableBuilding;
    // With a step of 25 and a maximum of 100, a durability of 75 counts as worn and 76 does not.
    return building && repairBeh->CurUpgrade() >= 0
        && building->DurabilityPerRepair() <= building->MaxDurability() - building->CurDurability();
}

bool RepairSite::IsCanRepair() const
{
    return repairableBuilding && IRepairableBuildingExtension::IsCanRepair(*repairableBuilding);
}

bool RepairSite::TryRepair()
{
    return repairableBuilding && IRepairableBuildingExtension::TryRepair(*repairableBuilding);
}
