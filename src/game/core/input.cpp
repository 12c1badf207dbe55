/*
 * Reads the movement axes, passes quest and achievement events to their subscribers, and clears
 * the shared state. The axes and flags are statics, which do not go back to their first values by
 * themselves. Reset is therefore handed to OnProcessReset.
 */
#include "game/core/input.h"

#include "engine/scene/process_state.h"
#include "engine/system/input.h"

namespace Oskren {
namespace {

const OnProcessReset reset(&Input::Reset);

// The two are not added: keys at -1 win over a joystick at 0.5, and with keys at 0 the result is
// 0.5.
float KeysOr(const char* axis, float joystick)
{
    const float keys = Keys::Axis(axis);
    return keys != 0 ? keys : joystick;
}

} // namespace

float Input::HorAxis()
{
    return KeysOr("Horizontal", horAxis);
}

float Input::VertAxis()
{
    return KeysOr("Vertical", vertAxis);
}

void Input::FireQuestEvent(QuestEventType type, const QuestEventArgs& args)
{
    QuestEvent.Raise(type, args);
}

void Input::FireAchievementEvent(AchievementType type, const AchievementEventArgs& args)
{
    AchievementEvent.Raise(type, args);
}

void Input::Reset()
{
    // A flag added to the class must be cleared here too, or it keeps its value.
    isJumpPressed = isAttackPressed = isPickDropPressed = isEatPressed = isDrinkPressed = false;
    isUpgradePressed = isNestUpgradePressed = isNestRepairPressed = isSleepPressed = isSleepAction = false;
    isGetWifePressed = isMakeChildPressed = isSummonFamilyPressed = isGiveGiftPressed = isGiveFoodPressed = false;
    isMakeEatPressed = isMakeDrinkPressed = isMakeRuinPressed = false;
    isSummonWifePressed = isSummonChildPressed = isUnsummonPressed = false;
    isSceneChangePressed = isTeleportPressed = isRuinPressed = isDiggPressed = false;
    IsQuestCancelPressed = isUndoPressed = false;
    horAxis = vertAxis = 0;
    QuestEvent.Clear();
    AchievementEvent.Clear();
}

} // namespace Oskren
