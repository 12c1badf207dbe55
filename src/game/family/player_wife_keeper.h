#pragma once

#include "engine/scene/component.h"
#include "game/player/item_user.h"
#include "game/world/item_type.h"

class PlayerFamilyController;
class PlayerTeleporter;

/// Marks a mouse that takes gifts: one to be courted, or the spouse at home.
class IWifeBehaviour {
public:
    virtual ~IWifeBehaviour() = default;
};

/// Knows the wife within reach and the gift in the paws; marries, gives gifts and moves the family's home.
class PlayerWifeKeeper : public Component, public IItemUser {
public:
    Event<> GetWifeEvent;
    /// A wife has come near or gone away, or the held gift has changed.
    Event<> HaveNearWifeEvent;
    Event<> GiveGiftEvent;
    /// The spouse's love has been turned into resources.
    Event<> SpendLoveEvent;
    /// The family has moved to the player's side.
    Event<> FamilySummonEvent;

    bool HaveNearWife() const { return nearWife != nullptr; }
    /// During `GetWifeEvent`, the one just married.
    Ref<SceneObject> nearWifeObj() const { return wifeObject; }

    bool HaveWife() const;
    bool CanHaveWife() const;
    bool IsFamilyInHole() const;
    bool IsWifeSummoned() const;

    bool IsCanGetWife() const { return HaveNearWife() && CanHaveWife(); }
    bool TryGetWife();
    bool CanGiveGift() const { return (HaveNearWife() || IsWifeSummoned()) && isGiftPicked() && HaveWife(); }
    bool TryGiveGift();
    bool CanSummonFamilyInHole() const { return HaveWife() && !IsFamilyInHole(); }
    bool TrySummonFamilyInHole();

    void OnItemEvent(ItemEventType kind, Item& item) override;

private:
    void Init();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool isGiftPicked() const;
    Ref<IWifeBehaviour> WifeOf(const Collider& collider) const;
    void GiveGift();
    void GoHomeWith(SceneObject& bride);
    void SpendLove();

    static constexpr ItemEventType itemLostMask =
        ItemEventType::DROP | ItemEventType::EAT | ItemEventType::DEPOSIT | ItemEventType::LOST;

    Ref<PlayerTeleporter> teleporter;
    Ref<PlayerFamilyController> famContr;
    Ref<IWifeBehaviour> nearWife;
    Ref<SceneObject> wifeObject;
    Ref<Item> pickedGift;
    Layer wifeLayer = Layer::Named("AI");
    ItemType giftMask = ItemType::Flower | ItemType::Ring;

    FIELDS(pickedGift, giftMask)
    OPERATIONS(Init)
};
