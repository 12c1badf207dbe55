#pragma once

#include "game/ui/building/condition_panel.h"
#include "game/ui/windows/bar.h"
#include "game/world/construction_type.h"

class Button;
class RepairSite;

/// Fills the repair window with a nest's picture, its wear and what a repair costs.
class RepairPanel : public ConditionPanel {
public:
    void SetupRepairPanel(RepairSite* rs);
    void UpdatePanel() { SetupRepairPanel(lastRS); }

private:
    void ShowPicture(ConstructionType type);

    Ref<Image> durabilityImg;
    Ref<Button> repairButton;
    Oskren::UI_Bar bar;
    Ref<Image> forestNestImg, houseNest1Img, houseNest23Img;
    Ref<RepairSite> lastRS;
    MORE_FIELDS(ConditionPanel, durabilityImg, repairButton, bar, forestNestImg, houseNest1Img, houseNest23Img, lastRS)
};
