/*
 * Queues great moments and shows them one at a time. Events from the player's parts add an entry
 * with an optional end action, and the queue is tried at once and again in each late frame. It
 * moves on while the game's window is open; showing an entry closes that window, which holds the
 * next one back. A routine later opens it again, closes the message and runs the end action.
 */
#include "game/ui/events/important_events_panel.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/family/player_child_keeper.h"
#include "game/family/player_wife_keeper.h"
#include "game/player/needs/player_damage_taker.h"
#include "game/player/needs/player_sleeper.h"
#include "game/world/burrow/builders.h"
#include "game/world/burrow/sites.h"
#include "game/world/by_type.h"

REGISTER_COMPONENT(ImportantEventsPanel)

void ImportantEventsPanel::OnPlayerSpawned(SceneObject& playerGO)
{
    Ref<PlayerDamageTaker> damageTaker;
    Ref<PlayerSleeper> sleeper;
    Ref<PlayerHoleBuilder> holeBuilder;
    Ref<PlayerNestBuilder> nestBuilder;
    Ref<PlayerWifeKeeper> wifeKeeper;
    Ref<PlayerChildKeeper> childKeeper;
    if (!FindParts(playerGO, "ImportantEventsPanel", damageTaker, sleeper, holeBuilder, nestBuilder, wifeKeeper,
                   childKeeper))
        return;
    damageTaker->deadEvent.Subscribe(this, [this] { ShowAndSave(ImportantEventType::Death, DieEndEvent); });
    sleeper->SleepEvent.Subscribe(this, [this] { ShowAndSave(ImportantEventType::Sleep, SleepEndEvent); });
    holeBuilder->UpgradeEvent.Subscribe(this, &ImportantEventsPanel::OnBuilt);
    nestBuilder->UpgradeNestEvent.Subscribe(this, &ImportantEventsPanel::OnBuilt);
    wifeKeeper->GetWifeEvent.Subscribe(this, [this] { ShowWindow(ImportantEventType::MakeSpouse); });
    childKeeper->MakeChildEvent.Subscribe(this, [this] { ShowWindow(ImportantEventType::MakeChild); });
}

void ImportantEventsPanel::OnBuilt(const ConstructionSite& site)
{
    // A first build brings CurUpgrade() to 0; 1 or more means that something stood there before.
    ShowWindow(site.upgradableBuilding->CurUpgrade() == 0 ? ImportantEventType::Build : ImportantEventType::Upgrade);
}

void ImportantEventsPanel::ShowAndSave(ImportantEventType type, const Event<>& endEvent)
{
    // The event is captured by reference, so it must outlive the wait; those passed here are
    // members of this panel.
    ShowWindow(type, [&endEvent] { endEvent.Raise(); });
    // Saving does not wait for the message: with an entry to show, endEvent is raised seconds
    // later.
    Managers::loadSave->SaveMain();
    Managers::loadSave->SaveBackup();
}

void ImportantEventsPanel::ShowWindow(ImportantEventType type, std::function<void()> endAction)
{
    const ImportantEvent* entry = FindByType(importantEvents, type);
    if (!entry)
        return endAction ? endAction() : void();
    // The entry is a pointer into importantEvents, so that list must not change its size while
    // something waits.
    waiting.push_back({entry, std::move(endAction)});
    ShowNext();
}

void ImportantEventsPanel::ShowNext()
{
    if (waiting.empty() || !gameWindow->IsOpened())
        return;
    // The action is moved out first, since pop_front() destroys the element that holds it.
    auto [entry, endAction] = std::move(waiting.front());
    waiting.pop_front();
    sleepInfoObj->SetActive(entry->type == ImportantEventType::Sleep);
    dieInfoObj->SetActive(entry->type == ImportantEventType::Death);
    importantEventsWindow->PauseTimeWhileOpen = entry->usePause;
    importantEventsWindow->Open();
    gameWindow->BackClose(false);
    infoText->SetText(entry->info.Value());
    pictureImg->sprite = entry->picture;
    StartRoutine(CloseAfter(entry->duration, std::move(endAction)));
}

// The action is taken by value, so that the routine owns it throughout the wait.
Routine ImportantEventsPanel::CloseAfter(float duration, std::function<void()> endAction)
{
    // Real time, because the window may pause the game's clock, and a wait in game time might then
    // not end.
    co_await RealSeconds(duration);
    gameWindow->Open();
    importantEventsWindow->BackClose(false);
    if (endAction)
        endAction();
}
