/*
 * Takes an item from growing in, through being carried and dropped, to leaving the world. Size
 * changes share the handle `scaleCor`, so a new one replaces the one in progress. `OnFrame` runs
 * the timers for lying dropped and for hiding by distance, while `UnspawnRadiusRecalc` waits for
 * the mouse to go far away. Both the drop timer and that routine end in `DroppedLifetimeOver`,
 * which a derived class can replace.
 */
#include "game/world/items/item.h"

#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/world/items/items_manager.h"
#include "game/world/spawning/scaling.h"
#include "game/world/spawning/spawn_info.h"

REGISTER_COMPONENT(Item)

// The start state is taken here rather than at the first spawn, so that an item placed by hand has one too.
void Item::OnCreate()
{
    if (!col)
        col = GetComponentInChildren<Collider>();
    startScale = Object().LocalScale().x;
    startParent = Object().Parent();
}

void Item::OnStart()
{
    Managers::player->BindToPlayer(this, [this](SceneObject& player) {
        if (const Ref<PlayerTeleporter> playerTP = player.GetComponent<PlayerTeleporter>())
            playerTP->ChangeLocationEvent.Subscribe(this, &Item::OnLocationChange);
    });
}

ModelRenderer& Item::Rend()
{
    if (!m_rend)
        m_rend = GetComponentInChildren<ModelRenderer>();
    return *m_rend;
}

void Item::OnRespawn()
{
    Object().SetActive(true);
    isDropped = false;
    // `Grow` sets only the target size. Without this the item would appear at the full scale that
    // `SelfDestroy` left it with.
    Object().SetLocalScale(0);
    Grow();
    StartRoutine(UnspawnRadiusRecalc());
}

void Item::Pick(SceneObject& slotToPick)
{
    const Ref<ItemSpawnInfo> mySpawnInfo = GetComponent<ItemSpawnInfo>();
    const ItemSpawnArgs* mySpawnArgs = mySpawnInfo ? mySpawnInfo->Args<ItemSpawnArgs>() : nullptr;
    if (mySpawnArgs && mySpawnArgs->PickItemCallback)
        mySpawnArgs->PickItemCallback(*mySpawnArgs->mySpawnPoint);

    isDropped = false;
    // A scaling routine left running would overwrite the carried scale, and the end of `Grow`
    // would switch the collider back on in the paws.
    scaleCor.Stop();
    col->SetEnabled(false);
    Object().SetParent(&slotToPick);
    const Quat rotation = usePickRotOverride ? Euler(pickRotOverride) : Object().LocalRotation();
    Object().SetLocal({pickOffset, rotation, Vec3(m_pickedScale)});
}

void Item::Drop()
{
    dropLocation = Managers::player->CurLocation();
    isDropped = true;
    Object().SetParent(startParent);
    // The local position is read after the change of parent, so `dropOffset` counts in the space
    // of `startParent`.
    Object().SetLocal({Object().LocalPosition() + dropOffset, Object().LocalRotation(), Vec3(startScale)});
    col->SetEnabled(true);
}

void Item::SelfDestroy()
{
    // Listeners hear of it first, while the item is still active and under its holder.
    FireDestroyEvent();
    isDropped = false;
    Object().SetActive(false);
    Object().SetParent(startParent);
    col->SetEnabled(false);
    Object().SetLocalScale(startScale);
    UnspawnOrDestroy(Object());
}

void Item::OnFrame()
{
    UpdateDropState();
    // `UpdateDropState` may just have deactivated the item, so this test has to come after it.
    if (Object().IsActive())
        UpdateRender();
}

void Item::UpdateDropState()
{
    // A frame spent undropped clears the timer: an item picked up after 10 of the default 15 gets
    // the full 15 at its next drop.
    if (!isDropped) {
        droppedCooldown = 0;
    } else if (droppedCooldown < droppedLifetime) {
        droppedCooldown += Time::Delta();
    } else {
        droppedCooldown = 0;
        isDropped = false;
        DroppedLifetimeOver();
    }
}

// Coming out of a burrow, the mouse should not have to wait for the next regular check.
void Item::OnLocationChange(LocationType /*previous*/, LocationType next)
{
    if (Object().IsActive() && (next == LocationType::Forest || next == LocationType::House)) {
        rendUpdateCooldown = rendUpdateInterval;
        UpdateRender();
    }
}

void Item::UpdateRender()
{
    if (rendUpdateCooldown < rendUpdateInterval) {
        rendUpdateCooldown += Time::Delta();
        return;
    }
    const SceneObject* player = Managers::player->playerGO;
    // Returning here leaves the cooldown full, so the distance is checked on the first frame after
    // the hold ends.
    if (!player || isDropped || IsRenderHeld())
        return;
    rendUpdateCooldown = 0;
    const bool isNear = Distance(Position(), player->Position()) < Managers::items->DisableRenderDist();
    if (isNear == Rend().IsEnabled())
        return;
    if (isNear)
        Grow();
    else
        Shrink([this] { Rend().SetEnabled(false); });
}

void Item::Grow()
{
    Rend().SetEnabled(true);
    StartScaling(startScale, [this] { col->SetEnabled(true); });
}

void Item::Shrink(std::function<void()> endAction)
{
    StartScaling(0, std::move(endAction));
}

void Item::StartScaling(float nextScale, std::function<void()> endAction)
{
    col->SetEnabled(false);
    // Stopping the old routine also drops its end action, so a `Grow` that cuts into a `Shrink` is
    // not hidden afterwards.
    scaleCor.Stop();
    scaleCor = StartRoutine(SlowScaling(nextScale, std::move(endAction)));
}

Routine Item::SlowScaling(float nextScale, std::function<void()> endAction)
{
    Routine scaling = ScaleGradually(Object(), nextScale, slowScalingSeconds);
    co_await scaling;
    endAction();
}

Routine Item::UnspawnRadiusRecalc()
{
    // It ends after the first time that `IsLeftBehind` holds; `OnRespawn` starts a new one for the
    // next life.
    while (!IsLeftBehind())
        co_await Seconds(2);
    DroppedLifetimeOver();
}

bool Item::IsLeftBehind() const
{
    // An item dropped at a location outside `outsideMask` stays, however far the mouse goes.
    // Otherwise the mouse must itself be at a location in the mask and at least `unspawnRadius`
    // away: with 105, a distance of 105 counts and 104 does not.
    if (!CanBeLeftBehind() || (isDropped && !HasAny(dropLocation, outsideMask)))
        return false;
    const SceneObject* player = Managers::player->playerGO;
    return player && HasAny(Managers::player->CurLocation(), outsideMask)
        && Distance(player->Position(), Position()) >= Managers::items->unspawnRadius;
}
