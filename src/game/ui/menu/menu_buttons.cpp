/*
 * Carries out the clicks of the menu's buttons. Play either resumes a game scene that is already
 * active or announces and starts a background load of the scene that fits the season and location.
 * Saving and quitting share SaveBothFiles, and only quitting acts on its result.
 */
#include "game/ui/menu/menu_buttons.h"

#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/widgets/button.h"
#include "game/core/managers.h"
#include "game/core/save/load_save_manager.h"
#include "game/core/save/quit_guard.h"
#include "game/player/player_manager.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/windows/ui_initializer.h"
#include "game/world/season_manager.h"

REGISTER_COMPONENT(PlayButton, SaveButton, PauseButton, QuitButton, OpenURLButton)

namespace {

/// Answers false when either file could not be written.
bool SaveBothFiles()
{
    Managers::loadSave->SaveMain();
    // Read before the backup is written, since the next save replaces the answer. If the main file
    // failed, the backup is still attempted and the result stays false.
    const bool mainSaved = !Managers::loadSave->LatestSaveFailed();
    Managers::loadSave->SaveBackup();
    return mainSaved && !Managers::loadSave->LatestSaveFailed();
}

} // namespace

void PlayButton::Play()
{
    PlayClick(UISound);
    if (isPlaySceneLoaded())
        return Resume();
    // Raised before the load begins, so that listeners such as the loading panel can cover the
    // scene first.
    PlayPressedEvent.Raise();
    StartSceneChangeEvent.Raise();
    Scenes::LoadInBackground(ChoosePlayScene());
    menuWindow->BackClose(false);
}

std::string PlayButton::ChoosePlayScene()
{
    return Managers::season->SceneOf(Managers::player->CurLocation());
}

bool PlayButton::isPlaySceneLoaded()
{
    return Scenes::ActiveName() != UIInitializer::menuScene;
}

void PlayButton::Resume()
{
    // Without a callback window there is nothing to go back to, so the game window is opened here
    // and BackClose gets false.
    const bool hasWayBack = menuWindow->HasCallbackWindow();
    if (!hasWayBack)
        gameWindow->Open();
    menuWindow->BackClose(hasWayBack);
}

void SaveButton::OnCreate()
{
    // Looked up first, because ShowBusy sets the button's interactable flag.
    myButton = GetComponent<Button>();
    ShowBusy(false);
}

void SaveButton::Save()
{
    PlayClick(sound);
    ShowBusy(true);
    SaveBothFiles();
    ShowBusy(false);
}

void SaveButton::ShowBusy(bool isBusy)
{
    saveObj->SetActive(!isBusy);
    saveProcessingObj->SetActive(isBusy);
    myButton->interactable = !isBusy;
}

void QuitButton::Quit()
{
    const bool saved = SaveBothFiles();
    PlayClick(sound);
    // The guard is given the save's result, and its refusal ends the method with the game still
    // running.
    if (const Ref<QuitGuard> guard = Managers::loadSave->GetComponent<QuitGuard>(); guard && !guard->MayQuit(saved))
        return;
    Log::Info("tuichu");
    Application::Quit();
}

void OpenURLButton::OpenUrlButton(const std::string& url)
{
    PlayClick(sound);
    Application::OpenUrl(url);
}
