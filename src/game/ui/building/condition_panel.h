#pragma once

#include "engine/widgets/image.h"
#include "game/core/text/locale.h"
#include "game/world/conditions.h"

class Text;

/// The base of the panels that list conditions, one to a row, coloured by whether they hold.
class ConditionPanel : public Component {
public:
    struct BuildConditionUI {
        Ref<SceneObject> mainObj;
        Ref<Text> label;
        Ref<Text> value;
        /// A row need not have a picture.
        Ref<Image> picture;
        FIELDS(mainObj, label, value, picture)
    };

    struct BuildConditionInfo {
        BuildConditionType type = BuildConditionType::Food;
        /// Shows "3/5" rather than "5".
        bool useCurValue = true;
        Oskren::LocaleString label;
        Sprite picture;
        FIELDS(type, useCurValue, label, picture)
    };

protected:
    /// A condition without a description takes no row. Rows left over are hidden.
    void ShowConditions(const GameConditionList& list) const;

private:
    void FillRow(const BuildConditionUI& row, const BuildConditionInfo& info, const GameCondition& condition) const;

    Color normConditionCol;
    Color badConditionCol;
    std::vector<BuildConditionUI> conditionsUI;
    std::vector<BuildConditionInfo> conditionsInfo;
    FIELDS(normConditionCol, badConditionCol, conditionsUI, conditionsInfo)
};
