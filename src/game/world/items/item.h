#pragma once

#include "engine/scene/component.h"
#include "game/player/location_type.h"
#include "game/world/item_type.h"
#include "game/world/spawning/respawnable.h"

class ModelRenderer;

/// Something that the mouse can pick up and carry. It grows into the world, shrinks out of sight when the mouse is
/// far away, and goes back to its spawner when used up or left behind.
class Item : public Component, public IRespawnable {
public:
    Event<Item&> DestroyEvent;

    ItemType Type() const { return m_type; }
    float ExpPerUse() const { return m_expPerUse; }
    float PickedScale() const { return m_pickedScale; }
    ModelRenderer& Rend();

    void Pick(SceneObject& slotToPick);
    void Drop();
    /// The item is used up: it leaves the world.
    void SelfDestroy();
    /// Makes those who hold the item forget it.
    void FireDestroyEvent() { DestroyEvent.Raise(*this); }
    void OnRespawn() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void DroppedLifetimeOver() { SelfDestroy(); }
    /// Whether the mouse going far away removes the item.
    virtual bool CanBeLeftBehind() const { return true; }
    /// While true, the item is neither hidden nor shown for its distance.
    virtual bool IsRenderHeld() const { return false; }

    /// These two switch the collider off while the size changes; growing ends by switching it on.
    void Grow();
    void Shrink(std::function<void()> endAction);

private:
    void OnFrame() override;
    void OnLocationChange(LocationType previous, LocationType next);
    void UpdateDropState();
    void UpdateRender();
    void StartScaling(float nextScale, std::function<void()> endAction);
    Routine SlowScaling(float nextScale, std::function<void()> endAction);
    Routine UnspawnRadiusRecalc();
    bool IsLeftBehind() const;

    ItemType m_type = ItemType::None;
    float m_expPerUse = 0;
    float droppedLifetime = 15;
    float m_pickedScale = 0.7f;
    Vec3 pickOffset{0};
    Vec3 dropOffset{0};
    bool usePickRotOverride = false;
    Vec3 pickRotOverride{0};
    float rendUpdateInterval = 1;
    LocationType outsideMask = Locations::outside;
    Ref<Collider> col;

    Ref<ModelRenderer> m_rend;
    bool isDropped = false;
    float droppedCooldown = 0;
    LocationType dropLocation = LocationType::Forest;
    float startScale = 0;
    Ref<SceneObject> startParent;
    float rendUpdateCooldown = 0;
    RoutineHandle scaleCor;

    FIELDS(m_type, m_expPerUse, droppedLifetime, m_pickedScale, pickOffset, dropOffset, usePickRotOverride,
           pickRotOverride, rendUpdateInterval, outsideMask, col, isDropped)
};
