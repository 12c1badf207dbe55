/*
 * Fills the scene with animals to suit the player's level. The level picks a band, and on each
 * frame a timer and the band's limits decide whether to try a spawn. A try draws a kind with free
 * places, then a rested habitat that accepts it, and takes the animal from that kind's pool. The
 * spawn arguments carry the habitat and a callback, through which a dead animal frees its habitat
 * and its place in the counts. Nothing is spawned before the player has come.
 */
#include "game/wildlife/ai_spawner.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/wildlife/habitat.h"

#include <algorithm>

REGISTER_COMPONENT(AISpawner, AISpawnInfo)

void AISpawner::OnRead(const Node& data)
{
    for (const AIBalance& band : aiBalance) {
        for (const AIAllocation& allocation : band.aiList) {
            // Checked while reading, because Spawn later uses the template list of the drawn kind
            // without a test.
            const AIPrefab* prefab = PrefabOf(allocation.type);
            if (!prefab || prefab->gameObjects.empty())
                data.Fail("every kind in aiBalance needs a template in aiPrefabs");
        }
    }
}

void AISpawner::OnStart()
{
    Managers::player->BindToPlayer(this, &AISpawner::OnPlayerSpawned);
}

void AISpawner::OnPlayerSpawned(SceneObject& player)
{
    // While an earlier player is still held, just the reference is replaced, so the event is not
    // subscribed twice.
    if (std::exchange(playerGO, player))
        return;
    Managers::player->levelingData.ExpGainEvent.Subscribe(this, &AISpawner::ChooseBalance);
    ChooseBalance();
    habitats = habitatsParent->GetComponentsInChildren<Habitat>();
    if (PrefabOf(AIType::None))
        Log::Error("AISpawner: Bad prefabs AIType");
}

void AISpawner::ChooseBalance()
{
    const int level = Managers::player->levelingData.curLevel;
    // Experience gains are far more frequent than changes of band, so the common case leaves here.
    if (curAIBalance && level <= curAIBalance->maxPlayerLvl)
        return;
    const auto fitting = std::ranges::find_if(
        aiBalance, [level](const AIBalance& band) { return band.minPlayerLvl <= level && level <= band.maxPlayerLvl; });
    // With bands 1 to 5 and 8 to 10, levels 6 and 7 fit neither and keep the first band until 8 is
    // reached. The last band is the fallback when none was chosen before.
    if (fitting != aiBalance.end())
        curAIBalance = &*fitting;
    else if (!curAIBalance && !aiBalance.empty())
        curAIBalance = &aiBalance.back();
}

int AISpawner::LivingCount() const
{
    int count = 0;
    for (const auto& [type, pool] : pools)
        count += pool.BusyCount();
    return count;
}

void AISpawner::OnFrame()
{
    if (!playerGO || !curAIBalance)
        return;
    const int living = LivingCount();
    // With the default values a spawn is due every 20 seconds, or after 0.8 seconds while the
    // band's minimum is not met.
    const bool isDue = nextSpawnCooldown >= nextSpawnInterval
        || (living < curAIBalance->minAICount && nextSpawnCooldown >= minCountSpawnInterval);
    if (isDue && living < curAIBalance->maxAICount) {
        // Reset even if the try then fails, so a full scene of habitats is not searched on every
        // frame. At the maximum count the timer instead fills up and waits, and the next death can
        // be replaced at once.
        nextSpawnCooldown = 0;
        TryInitSpawn();
    } else if (nextSpawnCooldown < nextSpawnInterval) {
        nextSpawnCooldown += Time::Delta();
    }
}

void AISpawner::TryInitSpawn()
{
    AIType chooseMask = AIType::None;
    // A kind that finds no habitat joins the mask and is left out of the next draw. The loop ends
    // when a kind is placed or when none is left and the draw gives None.
    for (AIType type; (type = ChooseNextAIType(chooseMask)) != AIType::None; chooseMask = chooseMask | type) {
        if (const Ref<Habitat> habitat = ChooseNextHabitat(type)) {
            Spawn(type, *habitat);
            return;
        }
    }
}

/// Each free place in the band is as likely as any other, leaving out the kinds in the mask.
AIType AISpawner::ChooseNextAIType(AIType chooseMask) const
{
    std::vector<AIType> freePlaces;
    for (const AIAllocation& allocation : curAIBalance->aiList) {
        if (allocation.curCount < allocation.maxCount && !HasAny(allocation.type, chooseMask))
            freePlaces.insert(freePlaces.end(), allocation.maxCount - allocation.curCount, allocation.type);
    }
    return freePlaces.empty() ? AIType::None : Random::Pick(freePlaces);
}

/// The one left alone longest, of those that can take the kind now.
Ref<Habitat> AISpawner::ChooseNextHabitat(AIType type) const
{
    std::vector<Ref<Habitat>> equalTimeHabs;
    float longest = 0;
    for (const Ref<Habitat>& habitat : habitats) {
        if (habitat->IsBusy() || !habitat->IsValid() || !habitat->Accepts(type) || habitat->Zones().empty())
            continue;
        // Rest times of 4, 6 and 6 leave the two sixes to draw from. Starting at zero lets
        // habitats that have not rested yet take part, and the exact comparison holds because the
        // times grow in whole steps.
        if (habitat->FreeCooldown() > longest) {
            longest = habitat->FreeCooldown();
            equalTimeHabs.clear();
        }
        if (habitat->FreeCooldown() == longest)
            equalTimeHabs.push_back(habitat);
    }
    return equalTimeHabs.empty() ? nullptr : Random::Pick(equalTimeHabs);
}

const AISpawner::AIPrefab* AISpawner::PrefabOf(AIType type) const
{
    const auto found = std::ranges::find(aiPrefabs, type, &AIPrefab::type);
    return found == aiPrefabs.end() ? nullptr : &*found;
}

Ref<HabitatZone> AISpawner::GetSpawnZone(Habitat& habitat) const
{
    return habitat.FarthestZone(playerGO->Position());
}

std::optional<Vec3> AISpawner::GetSpawnPos(const HabitatZone& zone, const Template& prefab)
{
    // Asks with the abilities of the template's own agent, so that the ground found suits this
    // kind.
    return Navigation::NearestPoint(zone.Position(), zone.radius, prefab.Peek<NavAgent>()->Abilities());
}

void AISpawner::Spawn(AIType type, Habitat& habitat)
{
    const Ref<HabitatZone> zone = GetSpawnZone(habitat);
    const Template& prefab = *Random::Pick(PrefabOf(type)->gameObjects);
    const std::optional<Vec3> point = GetSpawnPos(*zone, prefab);
    // Leaves before anything is taken or counted, so a failed spawn needs no undoing.
    if (!point)
        return;
    auto args = std::make_shared<AISpawnArgs>();
    args->unspawnCallback = [this, type](SpawnInfo& info) { OnUnspawn(info, type); };
    args->habitat = habitat;
    args->spawnZone = zone;
    // The result can be ignored, as ChooseNextHabitat has just passed over the busy and resting
    // ones.
    habitat.TakeHabitate();
    pools[type].Spawn(prefab, *objectPool, *point, noRotation, std::move(args));
    Count(type, 1);
}

void AISpawner::OnUnspawn(SpawnInfo& info, AIType type)
{
    // When the pool refuses, the animal must not be subtracted from the counts.
    if (!pools[type].Unspawn(info, *objectPool))
        return;
    // Emptying the reference makes sure that one life frees its habitat once.
    if (const Ref<Habitat> habitat = std::exchange(info.Args<AISpawnArgs>()->habitat, nullptr))
        habitat->SetBusy(false);
    Count(type, -1);
}

/// Every band counts, so that the next one knows who is alive when it takes over.
void AISpawner::Count(AIType type, int change)
{
    for (AIBalance& band : aiBalance) {
        const auto allocation = std::ranges::find(band.aiList, type, &AIAllocation::type);
        if (allocation != band.aiList.end())
            allocation->curCount += change;
    }
}
