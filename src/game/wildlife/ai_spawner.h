#pragma once

#include "game/wildlife/ai_type.h"
#include "game/world/spawning/pool.h"

#include <map>
#include <optional>

class Habitat;
class HabitatZone;

/// Where an animal is to live.
struct AISpawnArgs : SpawnArgs {
    Ref<Habitat> habitat;
    Ref<HabitatZone> spawnZone;
};

class AISpawnInfo : public SpawnInfo {};

/// Keeps as many animals in its scene, and of such kinds, as suit the player's level.
class AISpawner : public Component {
public:
    struct AIPrefab {
        AIType type{};
        std::vector<Asset<Template>> gameObjects;
        FIELDS(type, gameObjects)
    };

    struct AIAllocation {
        AIType type{};
        int curCount = 0;
        int maxCount = 0;
        FIELDS(type, curCount, maxCount)
    };

    /// The population for a band of levels, both ends included.
    struct AIBalance {
        int minPlayerLvl = 0;
        int maxPlayerLvl = 0;
        int minAICount = 0;
        int maxAICount = 0;
        std::vector<AIAllocation> aiList;
        FIELDS(minPlayerLvl, maxPlayerLvl, minAICount, maxAICount, aiList)
    };

    /// Null until the player has come.
    const AIBalance* CurAIBalance() const { return curAIBalance; }
    int LivingCount() const;

private:
    void OnRead(const Node& data) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPlayerSpawned(SceneObject& player);
    void ChooseBalance();

    void TryInitSpawn();
    AIType ChooseNextAIType(AIType chooseMask) const;
    Ref<Habitat> ChooseNextHabitat(AIType type) const;
    const AIPrefab* PrefabOf(AIType type) const;
    Ref<HabitatZone> GetSpawnZone(Habitat& habitat) const;
    static std::optional<Vec3> GetSpawnPos(const HabitatZone& zone, const Template& prefab);
    void Spawn(AIType type, Habitat& habitat);
    void OnUnspawn(SpawnInfo& info, AIType type);
    void Count(AIType type, int change);

    std::vector<AIPrefab> aiPrefabs;
    std::vector<AIBalance> aiBalance;
    Ref<SceneObject> habitatsParent;
    Ref<SceneObject> objectPool;
    float nextSpawnInterval = 20;
    /// Replaces the interval while there are fewer animals than the band's minimum.
    float minCountSpawnInterval = 0.8f;
    float nextSpawnCooldown = 0;
    FIELDS(aiPrefabs, aiBalance, habitatsParent, objectPool, nextSpawnInterval, minCountSpawnInterval,
           nextSpawnCooldown)

    Ref<SceneObject> playerGO;
    const AIBalance* curAIBalance = nullptr;
    std::vector<Ref<Habitat>> habitats;
    std::map<AIType, Pool> pools;
};
