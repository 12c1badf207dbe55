#pragma once

#include "engine/scene/component.h"

#include <string>

struct SavedValue;

/// The registry of save modules. It moves their fields to and from the root of the save file, which maps each
/// module's name to a map from field name to value.
namespace LoadSaveComponent {

/// Some fields of one component, saved under one name.
struct LoadSaveUnit {
    std::vector<std::string> vars;
    std::string saveName;
    Ref<Component> classInst;
    /// Told whether the module was found in the file and restored.
    std::function<void(bool)> loadEvent;
    /// Optional: whether the game can go on with the value just restored under that key.
    std::function<bool(std::string_view key)> isSound = {};
};

/// Registers the module and restores it: at once if the file has been read, else as soon as it is.
void LoadSaveSubscribe(LoadSaveUnit unit);

/// Collects every registered module into a new root.
const SavedValue& GetDataForSave();

} // namespace LoadSaveComponent
