#include "game/core/save/load_save_manager.h"

#include "engine/scene/reflection.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "game/core/diagnostics/oskren_logger.h"
#include "game/core/save/load_save_component.h"
#include "game/core/save/nrbf.h"

#include <fmt/core.h>

REGISTER_COMPONENT(LoadSaveManager)

namespace {

/// Moves a file that could not be read out of the next save's way, to a name not yet taken. Returns that name, or
/// nothing when the file stayed where it was.
std::string KeepAside(const std::string& path)
{
    if (!Files::Exists(path))
        return {};
    std::string aside = path + "_unreadable";
    for (int number = 2; Files::Exists(aside); ++number)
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
    if (clearSave || !Files::Exists(MainPath())) {
        Log::Warning("LoadSaveManager: local file don't exists");
        return false;
    }
    if (TryRead(MainPath(), "(MainFile)")) {
        ReadSpare();
        return true;
    }
    if (TryRead(BackupPath(), "(BackupFile)"))
        return true;
    keptAside = KeepAside(MainPath());
    KeepAside(BackupPath());
    return false;
}

// Keeps the backup beside a file that read, so that what that file lost or spoilt can still be found.
void LoadSaveManager::ReadSpare()
{
    if (!Files::Exists(BackupPath()))
        return;
    try {
        backupTemp = ReadRoot(BackupPath());
    } catch (const std::exception& failure) {
        Log::Warning(std::string("LoadSaveManager: the backup cannot stand in for lost values: ") + failure.what());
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
