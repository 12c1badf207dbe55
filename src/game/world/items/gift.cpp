/*
 * Keeps gifts in stock while `CanHaveWife` or `haveWife` holds. `SetUp` fills the free points at
 * once if courting is already possible; otherwise each level-up asks again until it is. `OnFrame`
 * then adds gifts on a timer, and `GetWifeEvent` cuts the stock back to its maximum.
 */
#include "game/world/items/gift.h"

#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/player_manager.h"

REGISTER_COMPONENT(Gift, GiftSpawner)

bool Gift::CanBeLeftBehind() const
{
    return !Managers::family->CanHaveWife();
}

void GiftSpawner::SetUp(SceneObject& player)
{
    Prepare(gifts);
    if (const auto wifeKeeper = player.GetComponent<PlayerWifeKeeper>())
        wifeKeeper->GetWifeEvent.Subscribe(this, &GiftSpawner::UnspawnExcessGifts);
    Managers::player->levelingData.LvlUpEvent.Subscribe(this, &GiftSpawner::CheckHaveWife);
    CheckHaveWife();
}

void GiftSpawner::CheckHaveWife()
{
    if (!Managers::family->CanHaveWife())
        return;
    // The filling of all free points happens once: after this, level-ups no longer call the
    // method.
    Managers::player->levelingData.LvlUpEvent.Unsubscribe(this);
    for (SpawnPointMeta& point : gifts.spawnPointsMeta) {
        if (!point.IsBusy())
            SpawnAt(gifts, point);
    }
}

void GiftSpawner::OnFrame()
{
    if (!IsWorking() || !(Managers::family->CanHaveWife() || Managers::family->haveWife))
        return;
    // With an interval of 100 and the default part of 0.2, a short stock tries again once the
    // cooldown has counted up to 20.
    const float earlyInterval = gifts.nextSpawnInterval * minCountSpawnFrequencyMulti;
    if (gifts.IsDue() || (gifts.IsShort() && gifts.nextSpawnCooldown >= earlyInterval))
        TrySpawn(gifts);
    else
        gifts.nextSpawnCooldown += Time::Delta();
}

void GiftSpawner::UnspawnExcessGifts()
{
    // Through the item, so that a mouse who stands beside it forgets it.
    while (gifts.curItemsCount > gifts.maxItemsCount)
        gifts.pool.Busy().at(gifts.maxItemsCount)->GetComponent<Item>()->SelfDestroy();
}
