#pragma once

#include "engine/widgets/sprite.h"
#include "game/core/text/locale.h"
#include "game/ui/hud/player_binding.h"

#include <deque>

class ConstructionSite;
class Image;
class Text;

NAMED_ENUM(ImportantEventType, Death, Sleep, Build, Upgrade, MakeChild, MakeSpouse)

/// Takes over the screen for a few seconds after a great moment of the mouse's life.
class ImportantEventsPanel : public PlayerBoundUI {
public:
    struct ImportantEvent {
        ImportantEventType type = ImportantEventType::Death;
        Oskren::LocaleString info;
        bool usePause = true;
        /// In real seconds.
        float duration = 3;
        Sprite picture;
        FIELDS(type, info, usePause, duration, picture)
    };

    // Each is raised once its window has closed and the game's has opened.
    Event<> SleepEndEvent;
    Event<> DieEndEvent;

    /// Waits while any window but the game's is open. For a type without an entry there is nothing to show, and the
    /// end action runs at once.
    void ShowWindow(ImportantEventType type, std::function<void()> endAction = {});

private:
    struct Showing {
        const ImportantEvent* entry;
        std::function<void()> endAction;
    };

    void OnLateFrame() override { ShowNext(); }
    void ShowNext();
    void OnPlayerSpawned(SceneObject& playerGO) override;
    void OnBuilt(const ConstructionSite& site);
    void ShowAndSave(ImportantEventType type, const Event<>& endEvent);
    Routine CloseAfter(float duration, std::function<void()> endAction);

    Ref<Window> gameWindow, importantEventsWindow;
    std::vector<ImportantEvent> importantEvents;
    Ref<Text> infoText;
    Ref<Image> pictureImg;
    Ref<SceneObject> sleepInfoObj, dieInfoObj;
    FIELDS(gameWindow, importantEventsWindow, importantEvents, infoText, pictureImg, sleepInfoObj, dieInfoObj)

    std::deque<Showing> waiting;
};
