/*
 * Fills the repair window from a repair site and keeps that site, so that the window can be filled
 * again after a repair. The button is set even for a null site; the bar, the picture and the
 * conditions need a real one.
 */
#include "game/ui/building/repair_panel.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/burrow/sites.h"

REGISTER_COMPONENT(RepairPanel)

void RepairPanel::SetupRepairPanel(RepairSite* rs)
{
    lastRS = rs;
    repairButton->interactable = rs && rs->IsCanRepair();
    if (!rs)
        return;
    const IRepairableBuilding& building = *rs->repairableBuilding;
    durabilityImg->fillAmount = building.CurDurability() / building.MaxDurability();
    bar.SetValueInstant(durabilityImg->fillAmount);
    ShowPicture(rs->Type());
    ShowConditions(building.ConditionsForRepair());
}

void RepairPanel::ShowPicture(ConstructionType type)
{
    const bool isForest = type == ConstructionType::Forest_Bedroom_Nest;
    // For other types the three pictures stay as they are.
    if (!isForest && type != ConstructionType::House_Bedroom_Nest)
        return;
    // In the house, level 0 shows houseNest1Img and any other level houseNest23Img.
    const bool isFirstLevel = Managers::holes->LevelOf(type) == 0;
    forestNestImg->Object().SetActive(isForest);
    houseNest1Img->Object().SetActive(!isForest && isFirstLevel);
    houseNest23Img->Object().SetActive(!isForest && !isFirstLevel);
}
