#pragma once

#include "engine/scene/event.h"
#include "game/quests/achievement_event.h"
#include "game/quests/quest_event.h"

namespace Oskren {

/// The hub between the on-screen controls and the player, and between gameplay and the quests and achievements.
/// A button sets a flag, and whoever acts on it clears it. Flags outlive scenes.
class Input {
public:
    static inline bool isJumpPressed = false;
    /// True for as long as the button is held.
    static inline bool isAttackPressed = false;
    static inline bool isPickDropPressed = false;
    static inline bool isEatPressed = false;
    static inline bool isUpgradePressed = false;
    static inline bool isNestUpgradePressed = false;
    static inline bool isNestRepairPressed = false;
    static inline bool isSleepPressed = false;
    /// The mouse is worn out: stays set until it manages to fall asleep.
    static inline bool isSleepAction = false;
    static inline bool isGetWifePressed = false;
    static inline bool isMakeChildPressed = false;
    static inline bool isSummonFamilyPressed = false;
    static inline bool isGiveGiftPressed = false;
    static inline bool isDrinkPressed = false;
    static inline bool isMakeEatPressed = false;
    static inline bool isMakeDrinkPressed = false;
    static inline bool isMakeRuinPressed = false;
    static inline bool isSummonWifePressed = false;
    static inline bool isSummonChildPressed = false;
    static inline bool isUnsummonPressed = false;
    static inline bool isGiveFoodPressed = false;
    static inline bool isSceneChangePressed = false;
    static inline bool isRuinPressed = false;
    static inline bool isDiggPressed = false;
    static inline bool isTeleportPressed = false;
    static inline bool IsQuestCancelPressed = false;
    static inline bool isUndoPressed = false;

    static inline Event<QuestEventType, const QuestEventArgs&> QuestEvent;
    static inline Event<AchievementType, const AchievementEventArgs&> AchievementEvent;

    // The keyboard while it is in use, else the joystick.
    static float HorAxis();
    static float VertAxis();
    static void SetHorAxis(float value) { horAxis = value; }
    static void SetVertAxis(float value) { vertAxis = value; }

    static void FireQuestEvent(QuestEventType type, const QuestEventArgs& args = {});
    static void FireAchievementEvent(AchievementType type, const AchievementEventArgs& args = {});

    /// Back to the state at the start of the game.
    static void Reset();

private:
    static inline float horAxis = 0;
    static inline float vertAxis = 0;
};

} // namespace Oskren
