#pragma once

#include "engine/scene/component.h"
#include "game/player/item_user.h"
#include "game/ui/audio/audio_clip_volume.h"
#include "game/world/spawning/respawnable.h"

class SoundSource;
class Storage;

/// Picks up, carries, drops and stores the one item that the mouse can hold.
class PlayerPicker : public Component, public IItemUser, public IRespawnable {
public:
    using Condition = std::function<bool(Item&)>;

    Event<> PickEvent;
    Event<Item&> DropEvent;
    Event<Item&> DropInHeapEvent;
    /// The mouse has become too tilted to drop things, or level enough again.
    Event<> InclineChangeStateEvent;
    Event<> NearItemsUpdateEvent;
    /// With null when the storage is left.
    Event<Storage*> NearStorageEvent;

    bool IsItemPicked() const { return pickedItem != nullptr; }
    Ref<Item> PickedItem() const { return pickedItem; }
    bool HaveNearItems() const { return !nearItems.empty(); }
    const std::vector<Ref<Item>>& NearItems() const { return nearItems; }
    Ref<Storage> NearStorage() const { return nearStorage; }

    bool CanPick() const { return !IsItemPicked() && HaveNearItems(); }
    /// Picks the earliest arrival that meets the condition or, without one, the nearest item.
    bool TryPick(const Condition& condition = {});
    /// Puts a heap's food in the mouth without making it the carried item.
    bool TryPickItemFromStorage(Item* item);

    bool IsInclineValid() const;
    bool CanDrop() const { return IsItemPicked() && IsInclineValid(); }
    bool TryDrop();
    bool TryDropInStorage();

    void OnItemEvent(ItemEventType kind, Item& item) override;
    void OnRespawn() override;

private:
    void Init() { IItemUserExt::InitItemUser(*this); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Item> Choose(const Condition& condition) const;
    void List(Item& item);
    void Unlist(Item& item);
    void Forget(Item& item);

    Ref<Item> pickedItem;
    bool canDropInclined = true;
    float inclineMaxAngle = 10;
    bool isCurInclineValid = true;
    Ref<SceneObject> slotToPick;
    Ref<SoundSource> audioSource;
    AudioClipVolume dropStorageSound;
    std::vector<Ref<Item>> nearItems;
    LayerMask itemLayers = LayerMask::Of({"Item"});
    Ref<Storage> nearStorage;
    Layer storageLayer = Layer::Named("Storage");
    static constexpr ItemEventType itemLostMask = ItemEventType::EAT | ItemEventType::LOST;

    FIELDS(pickedItem, canDropInclined, inclineMaxAngle, slotToPick, audioSource, dropStorageSound, nearItems,
           itemLayers, nearStorage)
    OPERATIONS(Init)
};
