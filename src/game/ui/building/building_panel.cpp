/*
 * Fills the build window from a construction site: first the button's state, then the look of the
 * next level, then its conditions through the base class. Without a site or a building on it,
 * nothing but the button changes.
 */
#include "game/ui/building/building_panel.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/world/burrow/sites.h"

REGISTER_COMPONENT(BuildingPanel)

void BuildingPanel::SetupBuildingPanel(const ConstructionSite* cs)
{
    upgradeButton->interactable = cs && cs->IsCanUpgrade();
    if (!cs || !cs->upgradableBuilding)
        return;
    // A site whose CurUpgrade() is -1 looks up level 0, and one at 0 looks up level 1.
    ShowLevel(cs->Type(), cs->upgradableBuilding->CurUpgrade() + 1);
    const GameConditionList* conditions = IUpgradableBuildingExstension::NextConditions(*cs->upgradableBuilding);
    // With no next conditions the list is empty, which hides the rows.
    ShowConditions(conditions ? *conditions : GameConditionList());
}

void BuildingPanel::ShowLevel(ConstructionType type, int level)
{
    for (const BuildingUpgradeUI& look : buildingUpgradeUIs) {
        if (look.constructionType != type || look.upgradeLvl != level)
            continue;
        img->sprite = look.sprite;
        if (curConditionsObj)
            curConditionsObj->SetActive(false);
        actionNameText->SetText(look.actionName.Value());
        actionInfoText->SetText(look.actionInfo.Value());
        return;
    }
}
