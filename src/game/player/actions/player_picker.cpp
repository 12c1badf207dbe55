/*
 * Moves one item at a time between the ground, the mouth and a storage. The triggers fill
 * nearItems and nearStorage, TryPick takes from the list, and the drop methods empty pickedItem
 * again. Listed items are watched for their destruction, so List and Unlist must stay paired.
 * Other parts of the player hear of each change through ItemEvent, and the picker's own events
 * follow it.
 */
#include "game/player/actions/player_picker.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "engine/sound/sound_source.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/near_list.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/storage.h"
#include "game/world/items/item.h"

/// Keeps a carried item at the mouth, wherever the animation has put it, and tells the animation of the load.
class PlayerPickSlot : public Component {
    void OnLateFrame() override
    {
        Object().SetPose(slotBone->Position(), slotBone->Rotation());
        // The load is judged by what hangs on the slot, not by PlayerPicker::pickedItem.
        if (const Ref<Animator> animator = slotBone->GetComponentInParent<Animator>())
            animator->SetBool("isCarrying", !Object().Children().empty());
    }

    Ref<SceneObject> slotBone;
    FIELDS(slotBone)
};

REGISTER_COMPONENT(PlayerPicker, PlayerPickSlot)

bool PlayerPicker::TryPick(const Condition& condition)
{
    // CanPick() has to come first: without a condition Choose() calls std::ranges::min, which is
    // undefined on an empty list.
    const Ref<Item> item = CanPick() ? Choose(condition) : nullptr;
    if (!item)
        return false;
    pickedItem = item;
    item->Pick(*slotToPick);
    Unlist(*item);
    ItemEvent.Raise(ItemEventType::PICK, *item);
    NearItemsUpdateEvent.Raise();
    PickEvent.Raise();
    return true;
}

Ref<Item> PlayerPicker::Choose(const Condition& condition) const
{
    // With items at distances 3, 1 and 2 this gives the second; on a tie the earlier arrival wins.
    if (!condition)
        return std::ranges::min(nearItems, {}, [&](auto& item) { return Distance(Position(), item->Position()); });
    const auto first = std::ranges::find_if(nearItems, [&](auto& item) { return condition(*item); });
    return first == nearItems.end() ? nullptr : *first;
}

bool PlayerPicker::TryPickItemFromStorage(Item* item)
{
    // Leaves pickedItem null and raises no event, so IsItemPicked() stays false and TryDrop()
    // refuses this food.
    if (IsItemPicked() || !item)
        return false;
    item->Pick(*slotToPick);
    return true;
}

bool PlayerPicker::IsInclineValid() const
{
    return canDropInclined || Angle(worldUp, Object().Up()) < inclineMaxAngle;
}

void PlayerPicker::OnStep()
{
    // Stores the new state and compares it with the old one, so the event is raised on a change
    // and not on every step.
    if (std::exchange(isCurInclineValid, IsInclineValid()) != IsInclineValid())
        InclineChangeStateEvent.Raise();
}

bool PlayerPicker::TryDrop()
{
    if (!CanDrop())
        return false;
    Item& item = *pickedItem;
    item.Drop();
    // Back on the list at once, so that it can be picked again without a new trigger contact;
    // AddOnce keeps it from being listed twice.
    List(item);
    ItemEvent.Raise(ItemEventType::DROP, item);
    pickedItem = nullptr;
    NearItemsUpdateEvent.Raise();
    DropEvent.Raise(item);
    return true;
}

bool PlayerPicker::TryDropInStorage()
{
    // TryDeposit() stands last because it acts: it is reached only with both an item and a storage
    // at hand.
    if (!pickedItem || !nearStorage || !nearStorage->TryDeposit(*pickedItem))
        return false;
    Item& item = *pickedItem;
    dropStorageSound.PlayOn(audioSource);
    ItemEvent.Raise(ItemEventType::DEPOSIT, item);
    Oskren::Input::FireQuestEvent(QuestEventType::AddItem);
    Managers::player->levelingData.ExpGain(item.ExpPerUse());
    DropInHeapEvent.Raise(item);
    item.SelfDestroy();
    Forget(item);
    return true;
}

void PlayerPicker::OnItemEvent(ItemEventType kind, Item& item)
{
    if (HasAny(kind, itemLostMask))
        Forget(item);
}

void PlayerPicker::OnRespawn()
{
    // The local Ref still names the item if a listener to LOST clears pickedItem. Unlike
    // TryDrop(), this does not list the item as near.
    if (const Ref<Item> item = pickedItem) {
        item->Drop();
        ItemEvent.Raise(ItemEventType::LOST, *item);
        Forget(*item);
    }
}

void PlayerPicker::OnTriggerEnter(Collider& other)
{
    const Layer layer = other.Object().GetLayer();
    if (const auto item = other.GetComponent<Item>(); item && itemLayers.Contains(layer)) {
        List(*item);
        NearItemsUpdateEvent.Raise();
    } else if (layer == storageLayer) {
        nearStorage = other.GetComponentInParent<Storage>();
        NearStorageEvent.Raise(nearStorage);
    }
}

void PlayerPicker::OnTriggerExit(Collider& other)
{
    // The layer is not asked for here, so an item whose layer has changed since it was listed is
    // still removed.
    if (const auto item = other.GetComponent<Item>()) {
        Unlist(*item);
        NearItemsUpdateEvent.Raise();
    } else if (other.Object().GetLayer() == storageLayer) {
        nearStorage = nullptr;
        NearStorageEvent.Raise(nullptr);
    }
}

void PlayerPicker::List(Item& item)
{
    // An item that vanishes where it lies never leaves the trigger.
    if (AddOnce(nearItems, item))
        item.DestroyEvent.Subscribe(this, &PlayerPicker::Forget);
}

void PlayerPicker::Unlist(Item& item)
{
    // Unsubscribes only if the item was listed, which mirrors the subscription in List().
    if (Remove(nearItems, item))
        item.DestroyEvent.Unsubscribe(this);
}

void PlayerPicker::Forget(Item& item)
{
    if (pickedItem == &item)
        pickedItem = nullptr;
    Unlist(item);
    NearItemsUpdateEvent.Raise();
}
