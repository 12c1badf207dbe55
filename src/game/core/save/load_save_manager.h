#pragma once

#include "engine/scene/component.h"
#include "game/core/save/saved_value.h"

/// Reads the save file once at the start, and writes it and its backup when asked.
class LoadSaveManager : public Component {
public:
    /// The attempt to read has ended; true when a file was read.
    Event<bool> OnLoadDataEvent;
    /// A file could not be written. The one before it stays, but the player must not play on believing it saved.
    Event<> SaveFailEvent;

    void Init();
    void SaveMain();
    void SaveBackup();

    bool IsReady() const { return isReady; }
    bool IsLoaded() const { return isLoaded; }
    /// The root that was read, or null.
    const SavedValue* GetData() const { return isReady && isLoaded ? &dataTemp : nullptr; }
    /// The root of the other file when it was read beside the one that loaded, to stand in for what that one lost; else
    /// null. The other file is the backup, unless the main file missed the last save.
    const SavedValue* GetBackupData() const { return backupTemp.MapKeys() ? &backupTemp : nullptr; }
    /// Where the save file was moved when it could not be read and no backup stood in for it; else empty.
    const std::string& KeptAside() const { return keptAside; }
    /// The latest save could not be written. One that an exception held back did not fail.
    bool LatestSaveFailed() const { return latestSaveFailed; }

private:
    FIELDS(clearSave, SaveFileName, isReady, isLoaded, isExceptionHandled)
    OPERATIONS(SaveMain, SaveBackup)

    void OnApplicationPause(bool paused) override;

    std::string MainPath() const;
    std::string BackupPath() const { return MainPath() + "_backup"; }
    bool GetLocalData();
    void ReadSpare(const std::string& path, const std::string& name);
    bool TryRead(const std::string& path, const std::string& label);
    bool TrySave(const std::string& path);
    void SaveToLocal(const std::string& path);

    /// Starts as if there were no save.
    bool clearSave = false;
    std::string SaveFileName = "save";
    SavedValue dataTemp;
    SavedValue backupTemp;
    bool isReady = false;
    bool isLoaded = false;
    /// After an exception the game's state may be broken, and must not replace a good save.
    bool isExceptionHandled = false;
    std::string keptAside;
    bool latestSaveFailed = false;
};
