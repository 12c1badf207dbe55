#pragma once

#include "engine/scene/component.h"

class ConstructionSite;
class PlayerTeleporter;
class RepairSite;

/// What the mouse's two builders share: the sites it stands in, and building or repairing there.
class PlayerBuilder : public Component {
public:
    bool IsCanUpgrade() const;
    bool TryUpgrade();
    bool IsCanRepair() const;
    bool TryRepair();

protected:
    Ref<ConstructionSite> nearConstructionSite;
    Ref<RepairSite> nearRepairSite;

private:
    void OnCreate() override;
    virtual void OnLastLevel(ConstructionSite& site) = 0;
    virtual void OnUpgraded(ConstructionSite& site) = 0;
    virtual void OnRepaired(RepairSite& site) = 0;

    Ref<PlayerTeleporter> teleportBeh;
    FIELDS(nearConstructionSite, nearRepairSite)
};

/// Builds the storages, statues and entrances.
class PlayerHoleBuilder : public PlayerBuilder {
public:
    /// These two carry null when the mouse has left the site.
    Event<ConstructionSite*> NearCSEvent;
    Event<RepairSite*> NearRSEvent;
    Event<ConstructionSite&> UpgradeEvent;
    Event<ConstructionSite&> MaxUpgradeEvent;
    Event<RepairSite&> RepairEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLastLevel(ConstructionSite& site) override { MaxUpgradeEvent.Raise(site); }
    void OnUpgraded(ConstructionSite& site) override { UpgradeEvent.Raise(site); }
    void OnRepaired(RepairSite& site) override { RepairEvent.Raise(site); }
    ConstructionSite* ConstructionSiteOf(const Collider& other) const;
    RepairSite* RepairSiteOf(const Collider& other) const;

    Layer constructionSiteLayer = Layer::Named("ConstructionSite");
    Layer repairSiteLayer = Layer::Named("RepairSite");
};

/// Builds and repairs a nest, whose marker carries both kinds of site.
class PlayerNestBuilder : public PlayerBuilder {
public:
    /// Carries two nulls when the mouse has left the nest.
    Event<ConstructionSite*, RepairSite*> NearNestEvent;
    Event<ConstructionSite&> UpgradeNestEvent;
    Event<> MaxUpgradeNestEvent;
    Event<> RepairNestEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnLastLevel(ConstructionSite& /*site*/) override { MaxUpgradeNestEvent.Raise(); }
    void OnUpgraded(ConstructionSite& site) override { UpgradeNestEvent.Raise(site); }
    void OnRepaired(RepairSite& /*site*/) override { RepairNestEvent.Raise(); }
    bool IsNestMarker(const Collider& other) const;
    void SetNearSites(ConstructionSite* site, RepairSite* repairSite);

    Layer nestCSLayer = Layer::Named("NestConstructionSite");
};
