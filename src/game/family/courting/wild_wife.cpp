/*
 * Uses the player's distance to decide what is shown of a wild wife. WildWife turns her renderer,
 * collider and canvas on or off together, and WildWifeIcon swaps the two pictures of her thought.
 * Both look at the distance at intervals, not on each frame.
 */
#include "game/family/courting/wild_wife.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/player/needs/need_timer.h"
#include "game/player/player_manager.h"

namespace {

// False when there is no player; a distance exactly at the limit is also outside.
bool IsPlayerWithin(float distance, Vec3 place)
{
    const SceneObject* player = Managers::player->playerGO;
    return player && Distance(player->Position(), place) < distance;
}

} // namespace

/// The thought above a wild wife: a heart from afar, and from near by the gift that she hopes for.
class WildWifeIcon : public Component {
    void OnFrame() override
    {
        if (Managers::player->CurLocation() != LocationType::Forest)
            return;
        FaceCamera(Object());
        if (IsTickDue(updateCooldown, updateInterval))
            CheckImgSprite();
    }

    bool IsGiftDist() const { return IsPlayerWithin(changeIconDist, myWifeObj->Position()); }

    void CheckImgSprite()
    {
        // Exactly one of the two pictures is active after this.
        giftObj->SetActive(IsGiftDist());
        loveObj->SetActive(!IsGiftDist());
    }

    Ref<WildWife> myWifeObj;
    Ref<SceneObject> loveObj;
    Ref<SceneObject> giftObj;
    float updateInterval = 0.5f;
    float updateCooldown = 0;
    float changeIconDist = 10;
    FIELDS(myWifeObj, loveObj, giftObj, updateInterval, changeIconDist)
};

REGISTER_COMPONENT(WildWife, WildWifeIcon)

void WildWife::OnCreate()
{
    _rend = GetComponentInChildren<ModelRenderer>();
    _col = GetComponentInChildren<Collider>();
    // Starts with the interval already full, so that the first check need not wait for it.
    checkCooldown = checkInterval;
}

void WildWife::OnFrame()
{
    if (Managers::player->playerGO && IsTickDue(checkCooldown, checkInterval))
        CheckDisable();
}

void WildWife::CheckDisable()
{
    constexpr float visibleDistance = 60;
    ChangeWifeState(IsPlayerWithin(visibleDistance, Position()));
}

// Her own object stays active, so OnFrame keeps running and can show her again when the player
// returns.
void WildWife::ChangeWifeState(bool enabled)
{
    _rend->SetEnabled(enabled);
    _col->SetEnabled(enabled);
    canvasObj->SetActive(enabled);
}
