#include "game/core/save/load_save_manager.h"

#include "engine/scene/reflection.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "game/core/diagnostics/oskren_logger.h"
#include "game/core/save/load_save_component.h"
#include "game/core/save/nrbf.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>

REGISTER_COMPONENT(LoadSaveManager)

namespace {

/// Moves a file that could not be read out of the next save's way, to a name not yet taken. Returns that name, or
/// nothing when the file stayed where it was.
std::string KeepAside(const std::string& path)
{
    if (!Files::IsTaken(path))
        return {};
    std::string aside = path + "_unreadable";
    for (int number = 2; Files::IsTaken(aside); ++number)
        aside = path + "_unreadable" + std::to_string(number);
    try {
        Files::Rename(path, aside);
        Log::Warning("LoadSaveManager: the unreadable file is kept as " + aside);
        return aside;
    } catch (const std::exception& failure) {
        Log::Error(std::string("LoadSaveManager: ") + failure.what());
        return {};
    }
}

// Every save that writes the backup writes the same bytes to the main file just before, and the others write only the
// main file. So a backup that is newer than the main file and differs from it was written when the main file could not
// be, and holds the later game.
bool MissedTheLastSave(const std::string& main, const std::string& backup)
{
    // A folder copied without its times gives each file the moment of its copy, in no set order, which may make the
    // backup a moment newer than a main file that an autosave had made newer. Copying the user's folder takes less
    // than this, while a main file that could not be written was last written at an earlier save.
    constexpr std::chrono::seconds copyTime(10);
    std::error_code mainFailure, backupFailure;
    const auto mainTime = std::filesystem::last_write_time(main, mainFailure);
    const auto backupTime = std::filesystem::last_write_time(backup, backupFailure);
    if (mainFailure || backupFailure || backupTime - mainTime <= copyTime)
        return false;
    try {
        return Files::Read(main, Nrbf::maxFileSize) != Files::Read(backup, Nrbf::maxFileSize);
    } catch (const std::exception&) {
        // A file that cannot be read is told of when it is read for the game.
        return false;
    }
}

/// A file's root, which must map module names to modules; anything else throws.
SavedValue ReadRoot(const std::string& path)
{
    SavedValue root = Nrbf::Read(Files::Read(path, Nrbf::maxFileSize));
    if (!root.MapKeys() || !root.MapValues())
        throw std::runtime_error("the file holds no modules");
    return root;
}

} // namespace

void LoadSaveManager::Init()
{
    if (const Ref<OskrenLogger> logger = Object().Parent()->GetComponentInChildren<OskrenLogger>())
        logger->ExceptionEvent.Subscribe(this, [this] { isExceptionHandled = true; });
    isLoaded = GetLocalData();
    isReady = true;
    OnLoadDataEvent.Raise(isLoaded);
}

void LoadSaveManager::SaveMain()
{
    if (TrySave(MainPath()))
        Log::Info("Save (MainFile)");
}

void LoadSaveManager::SaveBackup()
{
    if (TrySave(BackupPath()))
        Log::Info("Save (BackupFile)");
}

void LoadSaveManager::OnApplicationPause(bool paused)
{
    if (paused)
        SaveMain();
}

std::string LoadSaveManager::MainPath() const
{
    return Files::UserFolder() + SaveFileName;
}

bool LoadSaveManager::GetLocalData()
{
    // Only a save that is not there at all starts a new game. One that is there but cannot be opened, such as a link
    // that leads round in a circle, is as good as damaged: the backup may carry the game, and must not be overwritten.
    if (clearSave || !Files::IsTaken(MainPath())) {
        Log::Warning("LoadSaveManager: local file don't exists");
        return false;
    }
    struct {
        std::string path, label, name;
    } first{MainPath(), "(MainFile)", "the main file"}, second{BackupPath(), "(BackupFile)", "the backup"};
    if (MissedTheLastSave(MainPath(), BackupPath())) {
        Log::Warning("LoadSaveManager: the backup is newer than the main file, which missed the last save");
        std::swap(first, second);
    }
    if (TryRead(first.path, first.label)) {
        ReadSpare(second.path, second.name);
        return true;
    }
    if (TryRead(second.path, second.label))
        return true;
    keptAside = KeepAside(MainPath());
    KeepAside(BackupPath());
    return false;
}

// Keeps the other file beside the one that read, so that what that one lost or spoilt can still be found.
void LoadSaveManager::ReadSpare(const std::string& path, const std::string& name)
{
    if (!Files::IsTaken(path))
        return;
    try {
        backupTemp = ReadRoot(path);
    } catch (const std::exception& failure) {
        Log::Warning("LoadSaveManager: " + name + " cannot stand in for lost values: " + failure.what());
    }
}

bool LoadSaveManager::TryRead(const std::string& path, const std::string& label)
{
    try {
        dataTemp = ReadRoot(path);
    } catch (const std::exception& failure) {
        Log::Error("LoadSaveManager: Error on loading local " + label + " " + failure.what());
        return false;
    }
    Log::Info("LoadSaveManager: Loaded from local  " + label);
    return true;
}

bool LoadSaveManager::TrySave(const std::string& path)
{
    latestSaveFailed = false;
    if (isExceptionHandled)
        return false;
    try {
        SaveToLocal(path);
        return true;
    } catch (const std::exception& failure) {
        latestSaveFailed = true;
        Log::Error(std::string("LoadSaveManager: Ошибка при сохранении данных: ") + failure.what());
        Log::Notice(fmt::format("The game could not be saved: {}. What was saved before is kept.", failure.what()));
        SaveFailEvent.Raise();
        return false;
    }
}

void LoadSaveManager::SaveToLocal(const std::string& path)
{
    dataTemp = LoadSaveComponent::GetDataForSave();
    Files::WriteWhole(path, Nrbf::Write(*dataTemp.As<SavedRecord>()));
}
