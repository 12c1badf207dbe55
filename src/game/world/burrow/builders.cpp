/*
 * Trigger callbacks note the site that the player stands in, and the upgrade and repair calls act
 * on that note. The base class runs the shared steps and hands the outcome to its derived class,
 * which raises its own events. The hole builder tracks construction and repair sites apart, while
 * the nest builder sets and clears both together.
 */
#include "game/world/burrow/builders.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/player/player_teleporter.h"
#include "game/world/burrow/sites.h"
#include "game/world/places/teleport.h"

REGISTER_COMPONENT(PlayerHoleBuilder, PlayerNestBuilder)

void PlayerBuilder::OnCreate()
{
    teleportBeh = GetComponent<PlayerTeleporter>();
}

bool PlayerBuilder::IsCanUpgrade() const
{
    return nearConstructionSite && nearConstructionSite->IsCanUpgrade();
}

bool PlayerBuilder::TryUpgrade()
{
    if (!IsCanUpgrade())
        return false;
    // The reference keeps naming this site for the steps below, even if a trigger exit clears
    // nearConstructionSite meanwhile.
    ConstructionSite& site = *nearConstructionSite;
    if (!site.TryUpgrade([&] { OnLastLevel(site); }))
        return false;
    // Only a site with a Teleport moves the player, and the move is requested before listeners
    // hear of the upgrade.
    if (const Ref<Teleport> teleport = site.GetComponent<Teleport>())
        teleportBeh->Teleporting(teleport);
    OnUpgraded(site);
    Oskren::Input::FireQuestEvent(QuestEventType::UpgradeBuilding, BuildingChangeQEA{site.Type()});
    Oskren::Input::FireAchievementEvent(AchievementType::UpgradeBuilding);
    return true;
}

bool PlayerBuilder::IsCanRepair() const
{
    return nearRepairSite && nearRepairSite->IsCanRepair();
}

bool PlayerBuilder::TryRepair()
{
    RepairSite* site = nearRepairSite;
    if (!site || !site->TryRepair())
        return false;
    OnRepaired(*site);
    Oskren::Input::FireQuestEvent(QuestEventType::RepairBuilding, BuildingChangeQEA{site->Type()});
    return true;
}

ConstructionSite* PlayerHoleBuilder::ConstructionSiteOf(const Collider& other) const
{
    const bool isOnLayer = other.Object().GetLayer() == constructionSiteLayer;
    // The collider may sit on a child of the site, so the search goes up through the parents; the
    // layer tested is the collider's own.
    return isOnLayer ? other.GetComponentInParent<ConstructionSite>() : nullptr;
}

RepairSite* PlayerHoleBuilder::RepairSiteOf(const Collider& other) const
{
    return other.Object().GetLayer() == repairSiteLayer ? other.GetComponent<RepairSite>() : nullptr;
}

void PlayerHoleBuilder::OnTriggerEnter(Collider& other)
{
    // A collider that passes both tests counts as a construction site only.
    if (ConstructionSite* site = ConstructionSiteOf(other)) {
        nearConstructionSite = site;
        NearCSEvent.Raise(site);
    } else if (RepairSite* repairSite = RepairSiteOf(other)) {
        nearRepairSite = repairSite;
        NearRSEvent.Raise(repairSite);
    }
}

void PlayerHoleBuilder::OnTriggerExit(Collider& other)
{
    // Leaving a site clears the note only if it is the noted one: after entering A and then B,
    // leaving A keeps B.
    if (nearConstructionSite && ConstructionSiteOf(other) == nearConstructionSite) {
        nearConstructionSite = nullptr;
        NearCSEvent.Raise(nullptr);
    } else if (RepairSiteOf(other)) {
        nearRepairSite = nullptr;
        NearRSEvent.Raise(nullptr);
    }
}

bool PlayerNestBuilder::IsNestMarker(const Collider& other) const
{
    return other.Object().GetLayer() == nestCSLayer && other.GetComponent<ConstructionSite>()
        && other.GetComponent<RepairSite>();
}

void PlayerNestBuilder::OnTriggerEnter(Collider& other)
{
    if (IsNestMarker(other))
        SetNearSites(other.GetComponent<ConstructionSite>(), other.GetComponent<RepairSite>());
}

void PlayerNestBuilder::OnTriggerExit(Collider& other)
{
    if (IsNestMarker(other))
        SetNearSites(nullptr, nullptr);
}

void PlayerNestBuilder::SetNearSites(ConstructionSite* site, RepairSite* repairSite)
{
    // Both fields change before the event, so a listener that asks IsCanUpgrade or IsCanRepair
    // gets the answer for the new pair.
    nearConstructionSite = site;
    nearRepairSite = repairSite;
    NearNestEvent.Raise(site, repairSite);
}
