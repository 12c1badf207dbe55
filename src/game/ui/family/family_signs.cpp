/*
 * Drives the bars and icons that float above the spouse and the child. On start a sign draws its
 * first state, subscribes to any family-wide events it needs and binds to the player, whose parts
 * supply further events once the mouse has spawned. Later events redraw it from
 * `Managers::family`, so the signs keep no copy of love, growth or wishes. The child's signs test
 * its stage and switch their own bar and images. The shared base turns a sign to the camera while
 * it is in view.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/reflection.h"
#include "engine/scene/subscribe_to_all.h"
#include "engine/system/log.h"
#include "engine/widgets/image.h"
#include "game/core/managers.h"
#include "game/family/child_needs_spawner.h"
#include "game/family/family_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_family_controller.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/player_manager.h"
#include "game/ui/windows/bar.h"

#include <algorithm>

namespace {

// For bars that simply follow a value; the baby's bar after a meal takes its own, longer time in
// `ShowBar`.
constexpr float fillSeconds = 0.5f;

bool IsChildAt(int stage)
{
    return Managers::family->childStageLvl() == stage;
}

} // namespace

/// The picture of one wish.
struct ChildNeedSprite {
    ChildNeed type{};
    Sprite sprite;
    FIELDS(type, sprite)
};

/// The base of what floats above a member of the family and faces the camera.
class FamilySign : public Component {
protected:
    // An override has to call this one as well, or the sign is not bound to the player and gets no
    // `OnPlayerSpawned`.
    void OnStart() override { Managers::player->BindToPlayer(this, &FamilySign::OnPlayerSpawned); }
    virtual void OnPlayerSpawned(SceneObject& playerGO) = 0;
    // Suits signs that stand at home; one that is seen elsewhere overrides it, as `ChildGrowIcon`
    // does.
    virtual bool IsInView() const { return HasAny(Managers::player->CurLocation(), Locations::bedrooms); }

    /// Fills in the parts, and logs `name` when one is missing.
    template <class... Parts>
    static bool FindParts(const SceneObject& playerGO, const std::string& name, Ref<Parts>&... parts)
    {
        // The fold stops at the first missing part and leaves the later ones unsearched, so
        // callers may use the parts only after a true result.
        const bool areAllThere = ((parts = playerGO.GetComponent<Parts>()) && ...);
        if (!areAllThere)
            Log::Error("Nullref: " + name);
        return areAllThere;
    }

    /// A wish without a picture leaves the image as it is.
    static void ShowWish(Image& needsImg, const std::vector<ChildNeedSprite>& needsSprites)
    {
        // The wish is read from the manager, not taken from an event, so this also works when only
        // the stage has changed.
        const auto entry = std::ranges::find(needsSprites, Managers::family->curChildNeed, &ChildNeedSprite::type);
        if (entry != needsSprites.end())
            needsImg.sprite = entry->sprite;
    }

private:
    void OnLateFrame() override
    {
        // Out of view the sign keeps its last direction and is turned again on the first late
        // frame back in view.
        if (IsInView())
            FaceCamera(Object());
    }
};

/// The love of the spouse at home.
class BedroomWifePanel : public FamilySign {
    void OnStart() override
    {
        // The bar jumps to its first value, so that the scene does not begin with a slide; later
        // changes go through `UpdateBar`.
        loveBar.SetValueInstant(Managers::family->WifeLoveRatio());
        FamilySign::OnStart();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        // Both parts only supply events. The value comes from the family manager, so neither is
        // kept.
        Ref<PlayerWifeKeeper> wifeKeeper;
        Ref<PlayerFamilyController> famContr;
        if (FindParts(playerGO, "BedroomWifePanel", wifeKeeper, famContr))
            SubscribeToAll(this, &BedroomWifePanel::UpdateBar, wifeKeeper->GiveGiftEvent, wifeKeeper->SpendLoveEvent,
                           wifeKeeper->FamilySummonEvent, famContr->FollowerAddLoveEvent);
    }

    // The empty second argument stands where `ShowBar` passes a callback for the end of the fill;
    // nothing has to follow here.
    void UpdateBar() { loveBar.SetValueSlowlyBackground(Managers::family->WifeLoveRatio(), {}, fillSeconds); }

    Oskren::UI_Bar loveBar;
    FIELDS(loveBar)
};

/// The baby's wish, and after each meal how much it has grown.
class ChildStage1Panel : public FamilySign {
    void OnStart() override
    {
        needsSpawner->ChangeChildNeedEvent.Subscribe(this, &ChildStage1Panel::OnChildNeed);
        Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &ChildStage1Panel::CheckChildStage);
        FamilySign::OnStart();
        // Draws the state by hand, since the child may have passed the baby stage already and no
        // `StageUpEvent` would tell of it.
        CheckChildStage();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerChildKeeper> childKeeper;
        Ref<PlayerWifeKeeper> wifeKeeper;
        if (!FindParts(playerGO, "ChildStage1Panel", childKeeper, wifeKeeper))
            return;
        // The start of a meal sets the bar to the growth at that moment, so that `ShowBar` can
        // slide from there to the value reached when the meal ends.
        SubscribeToAll(this, &ChildStage1Panel::UpdateBarInstant, childKeeper->ChildStartEatEvent,
                       wifeKeeper->FamilySummonEvent);
        childKeeper->ChildEndEatEvent.Subscribe(this, &ChildStage1Panel::ShowBar);
    }

    // Brings the sign to rest: no bar, and the wish only for a baby. It runs at the start, on a
    // new stage and after the bar has filled, so it sets everything whatever was shown before.
    void CheckChildStage()
    {
        growBar.SetEnabled(false);
        needsImg->Object().SetActive(IsChildAt(FamilyManager::baby));
        OnChildNeed();
    }

    void OnChildNeed() { ShowWish(*needsImg, needsSprites); }

    void UpdateBarInstant()
    {
        if (IsChildAt(FamilyManager::baby))
            growBar.SetValueInstant(Managers::family->ChildGrowthRatio());
    }

    void ShowBar()
    {
        constexpr float shownSeconds = 2;
        // If the child is no longer a baby when the meal ends, the sign stays as `CheckChildStage`
        // left it.
        if (!IsChildAt(FamilyManager::baby))
            return;
        needsImg->Object().SetActive(false);
        growBar.SetEnabled(true);
        // The callback returns the wish once the bar is full, and asks for the stage again because
        // it may have changed in those two seconds. It captures `this`, so the panel has to
        // outlive the fill.
        growBar.SetValueSlowlyBackground(
            Managers::family->ChildGrowthRatio(), [this] { CheckChildStage(); }, shownSeconds);
    }

    Oskren::UI_Bar growBar;
    Ref<Image> needsImg;
    Ref<ChildNeedsSpawner> needsSpawner;
    std::vector<ChildNeedSprite> needsSprites;
    FIELDS(growBar, needsImg, needsSpawner, needsSprites)
};

/// The growth of the learning child at home.
class ChildStage2Panel : public FamilySign {
    void OnStart() override
    {
        // Taken by reference: the handlers must be added to the manager's own events, not to those
        // of a copy.
        auto& growth = Managers::family->childLevelingData;
        growth.StageUpEvent.Subscribe(this, &ChildStage2Panel::CheckChildStage);
        growth.ExpGainEvent.Subscribe(this, &ChildStage2Panel::UpdateBar);
        FamilySign::OnStart();
        CheckChildStage();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (Ref<PlayerWifeKeeper> wifeKeeper; FindParts(playerGO, "ChildStage2Panel", wifeKeeper))
            wifeKeeper->FamilySummonEvent.Subscribe(this, &ChildStage2Panel::UpdateBar);
    }

    void CheckChildStage()
    {
        growBar.SetEnabled(IsChildAt(FamilyManager::learningChild));
        // Follows the bar's own state, so image and bar cannot disagree.
        nippleImg->Object().SetActive(growBar.IsEnabled());
        // Jumps instead of sliding, because at a change of stage the bar has no earlier value of
        // this stage to start from.
        growBar.SetValueInstant(Managers::family->ChildGrowthRatio());
    }

    void UpdateBar()
    {
        // The events also come at other stages, `FamilySummonEvent` for one; the test keeps a
        // disabled bar from being animated.
        if (IsChildAt(FamilyManager::learningChild))
            growBar.SetValueSlowlyBackground(Managers::family->ChildGrowthRatio(), {}, fillSeconds);
    }

    Oskren::UI_Bar growBar;
    Ref<Image> nippleImg;
    FIELDS(growBar, nippleImg)
};

/// The love of the grown child at home.
class ChildStage3Panel : public FamilySign {
    void OnStart() override
    {
        Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &ChildStage3Panel::CheckChildStage);
        FamilySign::OnStart();
        CheckChildStage();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        Ref<PlayerChildKeeper> childKeeper;
        Ref<PlayerFamilyController> famContr;
        Ref<PlayerWifeKeeper> wifeKeeper;
        if (FindParts(playerGO, "ChildStage3Panel", childKeeper, famContr, wifeKeeper))
            SubscribeToAll(this, &ChildStage3Panel::UpdateBar, childKeeper->ChildStartEatEvent,
                           childKeeper->SpendLoveEvent, famContr->FollowerAddLoveEvent, wifeKeeper->FamilySummonEvent);
    }

    // From this stage on the bar stands for love, read from `ChildLoveRatio`, and no longer for
    // growth.
    void CheckChildStage()
    {
        loveBar.SetEnabled(IsChildAt(FamilyManager::grownChild));
        img->Object().SetActive(loveBar.IsEnabled());
        loveBar.SetValueInstant(Managers::family->ChildLoveRatio());
    }

    void UpdateBar()
    {
        if (IsChildAt(FamilyManager::grownChild))
            loveBar.SetValueSlowlyBackground(Managers::family->ChildLoveRatio(), {}, fillSeconds);
    }

    Ref<Image> img;
    Oskren::UI_Bar loveBar;
    FIELDS(img, loveBar)
};

/// Above the child on a walk: its wish while it learns, and a badge once it is grown.
class ChildGrowIcon : public FamilySign {
    void OnStart() override
    {
        needsSpawner->ChangeChildNeedEvent.Subscribe(this, &ChildGrowIcon::OnChildNeed);
        Managers::family->childLevelingData.StageUpEvent.Subscribe(this, &ChildGrowIcon::CheckState);
        FamilySign::OnStart();
        CheckState();
    }

    void OnPlayerSpawned(SceneObject& playerGO) override
    {
        if (FindParts(playerGO, "ChildGrowIcon", famContr))
            SubscribeToAll(this, &ChildGrowIcon::CheckState, famContr->SummonEvent, famContr->UnsummonEvent);
    }

    // This sign goes along on walks, where the bedroom test of the base would leave it unturned.
    bool IsInView() const override { return true; }

    void CheckState()
    {
        // `famContr` is unset until `OnPlayerSpawned` has found it, while `OnStart` and
        // `StageUpEvent` can lead here earlier, so it is tested before it is used.
        needsImg->Object().SetActive(IsChildAt(FamilyManager::learningChild) && famContr
                                     && famContr->isChildSummoned());
        // Depends on the stage alone, so it needs no player.
        childIcon->Object().SetActive(IsChildAt(FamilyManager::grownChild));
        OnChildNeed();
    }

    void OnChildNeed() { ShowWish(*needsImg, needsSprites); }

    Ref<Image> needsImg;
    Ref<ChildNeedsSpawner> needsSpawner;
    Ref<PlayerFamilyController> famContr;
    std::vector<ChildNeedSprite> needsSprites;
    Ref<Image> childIcon;
    FIELDS(needsImg, needsSpawner, needsSprites, childIcon)
};

REGISTER_COMPONENT(BedroomWifePanel, ChildStage1Panel, ChildStage2Panel, ChildStage3Panel, ChildGrowIcon)
