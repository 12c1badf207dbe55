/*
 * Wears a nest down as the mouse uses the burrow, and shows the model that fits its level and
 * state. Location changes and sleep lead to Wear, which writes the durability and then calls
 * ShowDurability; a repair gets there through repairEvent. The durability lives in the burrows'
 * records, so the nest keeps no copy of it.
 */
#include "game/world/burrow/nest.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/needs/player_sleeper.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/world/burrow/holes_manager.h"

REGISTER_COMPONENT(Nest)

void Nest::OnRead(const Node& data)
{
    if (Type() != ConstructionType::Forest_Bedroom_Nest && Type() != ConstructionType::House_Bedroom_Nest)
        data.Fail("only the two bedroom nests have a durability");
}

void Nest::OnStart()
{
    Building::OnStart();
    repairEvent.Subscribe(this, &Nest::ShowDurability);
    Managers::player->BindToPlayer(this, &Nest::OnPlayerSpawned);
}

void Nest::OnPlayerSpawned(SceneObject& player)
{
    const Ref<PlayerTeleporter> teleporter = player.GetComponent<PlayerTeleporter>();
    const Ref<PlayerSleeper> sleeper = player.GetComponent<PlayerSleeper>();
    if (!teleporter || !sleeper) {
        Log::Error("Null ref: Nest, OnPlayerSpawned");
        return;
    }
    teleporter->ChangeLocationEvent.Subscribe(this, &Nest::OnChangeLocation);
    sleeper->SleepEvent.Subscribe(this, &Nest::OnSleep);
}

void Nest::ShowLevel()
{
    // At durability 0 the index is -1, as for an unbuilt nest: the level is kept, but no longer
    // shown.
    ShowOnly(buildingGOs, CurDurability() > 0 ? CurUpgrade() : -1);
}

void Nest::ShowDurability()
{
    ShowOnly(buildingGOs, IRepairableBuildingExtension::IsBuildingBroken(*this) ? -1 : CurUpgrade());
    durabilityChangeEvent.Raise();
}

void Nest::OnChangeLocation(LocationType previous, LocationType next)
{
    // Moving between two places inside the mask costs nothing, as both sides are then equal.
    if (HasAny(previous, HoleMask) != HasAny(next, HoleMask))
        Wear(durabilityPerEnterExit);
}

void Nest::OnSleep()
{
    if (HasAny(Managers::player->CurLocation(), HoleMask) && CurUpgrade() >= 0)
        Wear(durabilityPerSleep);
}

void Nest::Wear(float amount)
{
    // With 3 left, a wear of 5 gives 0 and not -2.
    SetCurDurability(Clamp(CurDurability() - amount, 0.0f, maxDurability));
    ShowDurability();
}

float& Nest::Durability() const
{
    // A record of this type must exist by now, as the reference points into it.
    return Managers::holes->FindRepairable(Type())->curDurable;
}
