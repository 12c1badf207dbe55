/*
 * Places pooled objects on recorded spawn points and takes them back through callbacks. `SpawnAt`
 * takes a point and gives the object arguments that release it, while `Place` and `OnUnspawn` keep
 * `curItemsCount` equal to the pool's busy count. `RestingSpawner` adds the choice of a point near
 * the player and a penalty, which a pick-up raises and `RestPoints` lowers again over time.
 */
#include "game/world/spawning/spawner.h"

#include "engine/scene/random.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/items/items_manager.h"

#include <algorithm>

void Spawner::SpawnAt(SpawnStock& stock, SpawnPointMeta& point)
{
    const auto args = std::make_shared<ItemSpawnArgs>();
    args->mySpawnPoint = &point;
    args->PickItemCallback = [this](SpawnPointMeta& picked) { OnPicked(picked); };
    // The callback keeps the addresses of the stock and the point, so neither may move while the
    // object is out: `spawnPointsMeta` must not grow or be replaced.
    args->unspawnCallback = [this, &stock, &point](SpawnInfo& info) {
        // A repeated report for an object already put away must not free a point that may be taken
        // again.
        if (OnUnspawn(stock, info))
            point.ReleasePoint();
    };
    point.TakePoint();
    Place(stock, point.pos, point.rot, args);
}

void Spawner::Place(SpawnStock& stock, Vec3 position, Quat rotation, std::shared_ptr<SpawnArgs> args)
{
    stock.pool.Spawn(*stock.prefab, *objectPool, position, rotation, std::move(args));
    stock.curItemsCount = stock.pool.BusyCount();
}

bool Spawner::OnUnspawn(SpawnStock& stock, SpawnInfo& info)
{
    const bool wasBusy = stock.pool.Unspawn(info, *objectPool);
    stock.curItemsCount = stock.pool.BusyCount();
    return wasBusy;
}

void RestingSpawner::OnStart()
{
    Managers::player->BindToPlayer(this, [this](SceneObject& player) {
        // A player that comes later finds the flag set, so `SetUp` does not run twice.
        if (!std::exchange(isFirstSpawnEnded, true))
            SetUp(player);
    });
    StartRoutine(RestPoints());
}

void RestingSpawner::Prepare(SpawnStock& stock)
{
    stock.spawnPointsMeta = TakeSpawnPoints(*stock.spawnPointsParent);
    // Makes the stock due at once, unless the filling below tries a spawn and sets the clock back
    // to 0.
    stock.nextSpawnCooldown = stock.nextSpawnInterval;
    FillToMinimum(stock);
}

bool RestingSpawner::IsWorking() const
{
    const LocationType location = Managers::player->CurLocation();
    const bool isOutside = location == LocationType::Forest || location == LocationType::House;
    return isFirstSpawnEnded && isOutside && Managers::player->playerGO;
}

bool RestingSpawner::TrySpawn(SpawnStock& stock)
{
    stock.nextSpawnCooldown = 0;
    SpawnPointMeta* point = stock.IsFull() ? nullptr : ChoosePoint(stock.spawnPointsMeta);
    if (point)
        SpawnAt(stock, *point);
    return point != nullptr;
}

void RestingSpawner::FillToMinimum(SpawnStock& stock)
{
    // Stops at the first failure; a short stock without a usable point would otherwise loop for
    // ever.
    while (stock.IsShort() && TrySpawn(stock)) {}
}

SpawnPointMeta* RestingSpawner::ChoosePoint(std::vector<SpawnPointMeta>& points) const
{
    const Vec3 player = Managers::player->playerGO->Position();
    std::vector<SpawnPointMeta*> best;
    for (SpawnPointMeta& point : points) {
        if (Distance(player, point.pos) >= spawnRadius || !point.IsValid())
            continue;
        // With penalties 2, 1, 1 in order, the first point enters `best`, the second clears it and
        // enters, and the third joins, so the pick is between the last two.
        if (!best.empty() && point.CurPriority() < best.front()->CurPriority())
            best.clear();
        if (best.empty() || point.CurPriority() == best.front()->CurPriority())
            best.push_back(&point);
    }
    return best.empty() ? nullptr : Random::Pick(best);
}

void RestingSpawner::AddZeroPriority(SpawnPointMeta& point)
{
    // A point that is still resting gets no further penalty from another pick-up.
    if (std::ranges::count(zeroPriorityPoints, &point) > 0)
        return;
    point.DecPriority();
    zeroPriorityPoints.push_back(&point);
}

Routine RestingSpawner::RestPoints()
{
    constexpr float tick = 3;
    while (true) {
        co_await Seconds(tick);
        const float resetTime = Managers::items->CurResetPrior();
        for (SpawnPointMeta* point : zeroPriorityPoints) {
            // Rest does not count while the point is taken.
            if (point->IsBusy())
                continue;
            point->resetPriorityCooldown += tick;
            // Time passes in ticks of 3 seconds, so a reset time of 10 is met at the fourth tick,
            // with 12 gathered, and the surplus is dropped.
            if (point->resetPriorityCooldown >= resetTime) {
                point->resetPriorityCooldown = 0;
                point->IncPriority();
            }
        }
        std::erase_if(zeroPriorityPoints, [](const SpawnPointMeta* point) { return point->CurPriority() == 0; });
    }
}
