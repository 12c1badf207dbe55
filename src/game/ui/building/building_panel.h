/*
 * Pairs a site with a look from a table that is keyed by building type and level, and leaves the
 * rows of conditions to the base class.
 */
#pragma once

#include "engine/widgets/sprite.h"
#include "game/ui/building/condition_panel.h"
#include "game/world/construction_type.h"

class Button;
class ConstructionSite;
class Image;

/// Fills the build window with the picture, the texts and the conditions of a site's next level.
class BuildingPanel : public ConditionPanel {
public:
    struct BuildingUpgradeUI {
        ConstructionType constructionType = ConstructionType::None;
        // The level that the work leads to, not the one that stands: 0 is for a first build.
        int upgradeLvl = 0;
        Sprite sprite;
        Oskren::LocaleString actionName;
        Oskren::LocaleString actionInfo;
        FIELDS(constructionType, upgradeLvl, sprite, actionName, actionInfo)
    };

    // A null site turns the button off and leaves the rest as it was.
    void SetupBuildingPanel(const ConstructionSite* cs);

private:
    void ShowLevel(ConstructionType type, int level);

    std::vector<BuildingUpgradeUI> buildingUpgradeUIs;
    Ref<Image> img;
    // May be unset; hidden as soon as a look is found.
    Ref<SceneObject> curConditionsObj;
    Ref<Text> actionNameText;
    Ref<Text> actionInfoText;
    Ref<Button> upgradeButton;
    MORE_FIELDS(ConditionPanel, buildingUpgradeUIs, img, curConditionsObj, actionNameText, actionInfoText,
                upgradeButton)
};
