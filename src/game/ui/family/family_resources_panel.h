#pragma once

#include "engine/widgets/sprite.h"
#include "game/ui/windows/bar.h"
#include "game/ui/windows/window.h"
#include "game/world/burrow/holes_manager.h"

class BackgroundSound;
class ImportantEventsPanel;
class Text;

/// After a sleep, counts up what the spouse and the grown child brought home while their love drains away.
class FamilyResourcesPanel : public Component, public IInitializableUI {
public:
    struct ItemSprite {
        ItemType type = ItemType::None;
        Sprite sprite;
        FIELDS(type, sprite)
    };

    /// The panel is done, or had nothing to show.
    Event<> ClosePanelEvent;

    void OnInitializeUI() override;
    void GetResources();
    void NextButton();
    void CloseWindow();

private:
    void OnFamilyAddResource(bool isChild, const HolesManager::AddedResources& resources, float loveAmount);
    void OnSleepEnd();
    void SetUp();
    int Brought(ItemType kinds) const;
    void ShowPicture(Image& image, ItemType kind) const;
    Routine CountUp();
    void ShowProgress(float progress);

    Ref<BackgroundSound> UISound;
    Ref<Window> gameWindow, familyResWindow;
    Ref<ImportantEventsPanel> eventsPanel;
    Oskren::UI_Bar wifeLoveBar, childLoveBar;
    Ref<SceneObject> childNotExistObj;
    Ref<Text> foodCountText, resource1Text, resource2Text;
    Ref<Image> resource1Img, resource2Img;
    Ref<SceneObject> buttonNext, getResourcesButton;
    std::vector<ItemSprite> itemSprites;
    /// For two full meters.
    float animationDuration = 2;

    // None when that one's love was not spent; an empty list when the stores had no room.
    std::optional<HolesManager::AddedResources> wifeResources, childResources;
    float wifeLovePerc = 0, childLovePerc = 0;
    int res1Amount = 0, res2Amount = 0, foodAmount = 0;

    FIELDS(UISound, gameWindow, familyResWindow, eventsPanel, wifeLoveBar, childLoveBar, childNotExistObj,
           foodCountText, resource1Img, resource1Text, resource2Img, resource2Text, buttonNext, getResourcesButton,
           itemSprites, animationDuration)
    OPERATIONS(GetResources, NextButton)
};
