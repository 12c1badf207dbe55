/*
 * Takes the first thing in reach off the list and gnaws it in a routine that can be stopped. While
 * it is gnawed the thing lives in curRuiningItem alone, so a follower calling TryGetRuinItem()
 * cannot be given the same one. An undo puts it back on the list.
 */
#include "game/player/actions/player_ruiner.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/near_list.h"
#include "game/player/player_manager.h"
#include "game/world/chores/ruin_item.h"

REGISTER_COMPONENT(PlayerRuiner)

namespace {

void OnRuined(RuinItem& item)
{
    Managers::player->levelingData.ExpGain(item.ExpPerRuin());
    Oskren::Input::FireQuestEvent(QuestEventType::Ruining);
}

} // namespace

bool PlayerRuiner::TryRuin()
{
    if (!CanRuin())
        return false;
    // Must be set before the routine starts, since Ruining() works on curRuiningItem.
    curRuiningItem = TryGetRuinItem();
    gnawing = StartRoutine(Ruining());
    return true;
}

bool PlayerRuiner::TryUndoRuin()
{
    if (!isRuining || !curRuiningItem)
        return false;
    gnawing.Stop();
    curRuiningItem->UndoRuining();
    Offer(std::exchange(curRuiningItem, nullptr));
    // A stopped routine never reaches its own SetRuining(false), so the animation and the flag are
    // reset here.
    SetRuining(false);
    return true;
}

Ref<RuinItem> PlayerRuiner::TryGetRuinItem()
{
    if (nearItems.empty())
        return nullptr;
    const Ref<RuinItem> item = nearItems.front();
    nearItems.erase(nearItems.begin());
    NearRuinItemEvent.Raise();
    return item;
}

Routine PlayerRuiner::Ruining()
{
    SetRuining(true);
    Routine bites = curRuiningItem->Ruining(ruinDuration, OnRuined);
    co_await bites;
    SetRuining(false);
}

void PlayerRuiner::SetRuining(bool value)
{
    animator->SetBool("isRuining", value);
    isRuining = value;
    NearRuinItemEvent.Raise();
}

void PlayerRuiner::Offer(RuinItem* item)
{
    // Refuses null, things already ruined and things already listed; what it accepts goes on the
    // list.
    if (item && !item->IsRuined() && AddOnce(nearItems, *item))
        NearRuinItemEvent.Raise();
}

void PlayerRuiner::OnTriggerEnter(Collider& other)
{
    if (other.Object().GetLayer() == ruinItemLayer)
        Offer(other.GetComponentInParent<RuinItem>());
}

void PlayerRuiner::OnTriggerExit(Collider& other)
{
    if (const auto item = other.GetComponentInParent<RuinItem>(); item && Remove(nearItems, *item))
        NearRuinItemEvent.Raise();
}
