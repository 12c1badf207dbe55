#pragma once

#include "engine/scene/component.h"
#include "game/core/save/saved_value.h"

#include <array>
#include <optional>
#include <string>

/// The registry of save modules. It moves their fields to and from the root of the save file, which maps each
/// module's name to a map from field name to value.
namespace LoadSaveComponent {

/// The values saved under one key: the file's own, then the backup's. Either may be null.
using SavedValues = std::array<const SavedValue*, 2>;

/// What became of the values saved under one key.
struct Taken {
    /// Why the file's own value, or some of it, was not taken.
    std::optional<Restored> refusal;
    bool isFromBackup = false;
};

/// Some fields of one component, saved under one name.
struct LoadSaveUnit {
    std::vector<std::string> vars;
    std::string saveName;
    Ref<Component> classInst;
    /// Told whether the module was found in the file and restored.
    std::function<void(bool)> loadEvent;
    /// Optional: whether the game can go on with the value just restored under that key.
    std::function<bool(std::string_view key)> isSound = {};
    /// Optional: takes the values of a key in a way of its own, or gives nothing to have them taken whole.
    std::function<std::optional<Taken>(std::string_view key, const SavedValues& saved)> take = {};
};

/// Registers the module and restores it: at once if the file has been read, else as soon as it is. A key that
/// names no field of the owner throws, so that a misspelt one cannot go unseen.
void LoadSaveSubscribe(LoadSaveUnit unit);

/// Collects every registered module into a new root.
const SavedValue& GetDataForSave();

} // namespace LoadSaveComponent
