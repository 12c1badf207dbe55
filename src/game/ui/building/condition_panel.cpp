/*
 * Lists conditions in a fixed set of rows: a condition finds its description by type, takes the
 * next free row and is coloured by the checker's answer. Rows are used again for the next list, so
 * what a row shows is set anew or the row is hidden.
 */
#include "game/ui/building/condition_panel.h"

#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/by_type.h"

void ConditionPanel::ShowConditions(const GameConditionList& list) const
{
    auto row = conditionsUI.begin();
    for (const GameCondition& condition : list.conditions) {
        const BuildConditionInfo* info = FindByType(conditionsInfo, condition.type);
        // With 3 rows and 5 described conditions, the first 3 are shown.
        if (info && row != conditionsUI.end())
            FillRow(*row++, *info, condition);
    }
    // Goes on where the loop above stopped: of 4 rows with 2 filled, the last 2 are hidden.
    for (; row != conditionsUI.end(); ++row)
        row->mainObj->SetActive(false);
}

void ConditionPanel::FillRow(const BuildConditionUI& row, const BuildConditionInfo& info,
                             const GameCondition& condition) const
{
    const GameConditionChecker& checker = *Managers::holes->gameConditionChecker;
    const std::string current = info.useCurValue ? std::to_string(checker.GetCurValue(condition.type)) + "/" : "";
    row.label->SetText(info.label.Value());
    row.value->SetText(current + std::to_string(condition.value));
    row.label->color = row.value->color = checker.CheckCondition(condition) ? normConditionCol : badConditionCol;
    if (row.picture)
        row.picture->sprite = info.picture;
    row.mainObj->SetActive(true);
}
