#include "game/core/save/load_save_component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"
#include "game/core/save/load_save_manager.h"
#include "game/core/save/saved_fields.h"

#include <algorithm>

namespace LoadSaveComponent {
namespace {

struct Registry {
    std::vector<LoadSaveUnit> loadSaveUnits;
    /// The modules that registered before the file was read.
    std::vector<LoadSaveUnit> loadedUnitsInfo;
    /// The file's root, and after a save the root that was written.
    SavedValue data;
    Ref<LoadSaveManager> lsm;
};

ProcessWide<Registry> registry;

std::string About(const LoadSaveUnit& unit)
{
    return "LoadSaveComponent: module " + unit.saveName;
}

bool LoadObj(const LoadSaveUnit& unit, const std::string& argName, const SavedValue& argVal)
{
    const std::vector<Field> fields = FieldsOf(*unit.classInst);
    const Field* field = FindField(fields, argName);
    if (!field) {
        Log::Warning(argName + ": переменная не найдена при загрузке");
        return false;
    }
    const SavedValue before = Capture(field->value);
    const Restored result = Restore(field->value, argVal);
    if (result == Restored::Yes && (!unit.isSound || unit.isSound(argName)))
        return true;
    Restore(field->value, before);
    Log::Error(argName + (result == Restored::BadType ? ": save variable bad type" : ": save variable out of range"));
    return false;
}

/// False when the root holds no such module. Keys that the module lacks keep their fields' values.
bool LoadUnit(const LoadSaveUnit& unit)
{
    const SavedValue* unitData = registry->data.Lookup(unit.saveName);
    if (!unitData || !unitData->MapKeys())
        return false;
    for (const std::string& name : unit.vars)
        if (const SavedValue* saved = unitData->Lookup(name); saved && !LoadObj(unit, name, *saved))
            Log::Warning(unit.saveName + ": load variable not finded - " + name);
    return true;
}

/// Restores the waiting modules that the root holds, in the root's order, and returns the others.
std::vector<LoadSaveUnit> LoadWaitingUnits()
{
    std::vector<LoadSaveUnit> waiting = registry->loadedUnitsInfo;
    std::erase_if(waiting, [](const LoadSaveUnit& unit) { return !unit.classInst; });
    const SavedArray* names = registry->data.MapKeys();
    for (const SavedValue& name : names ? *names : SavedArray()) {
        const std::string* saveName = name.As<std::string>();
        const auto unit = saveName ? std::ranges::find(waiting, *saveName, &LoadSaveUnit::saveName) : waiting.end();
        if (unit == waiting.end() || !LoadUnit(*unit))
            continue;
        unit->loadEvent(true);
        Log::Info(About(*unit) + " loaded");
        waiting.erase(unit);
    }
    return waiting;
}

void OnDataLoadedHandler(bool success)
{
    registry->data = success ? *registry->lsm->GetData() : SavedValue();
    if (!success)
        Log::Error("save not finded");
    for (const LoadSaveUnit& unit : LoadWaitingUnits()) {
        unit.loadEvent(false);
        if (success)
            Log::Warning(About(unit) + " not finded in save");
    }
}

bool FindManager()
{
    if (registry->lsm)
        return true;
    const Ref<SceneObject> object = Scenes::Find("LoadSaveManager");
    registry->lsm = object ? object->GetComponent<LoadSaveManager>() : nullptr;
    if (!registry->lsm)
        return false;
    if (registry->lsm->IsReady())
        OnDataLoadedHandler(registry->lsm->IsLoaded());
    else
        registry->lsm->OnLoadDataEvent.Subscribe(registry->lsm.Get(), &OnDataLoadedHandler);
    return true;
}

bool Register(const LoadSaveUnit& unit)
{
    if (std::ranges::count(registry->loadSaveUnits, unit.saveName, &LoadSaveUnit::saveName) > 0) {
        Log::Error(About(unit) + ". Subscribe error, this name already used");
        return false;
    }
    if (unit.vars.empty()) {
        Log::Error(About(unit) + ". Subscribe error, null vars to  save");
        return false;
    }
    registry->loadSaveUnits.push_back(unit);
    return true;
}

std::optional<SavedValue> SaveObj(const LoadSaveUnit& unit, const std::string& argName)
{
    const std::vector<Field> fields = FieldsOf(*unit.classInst);
    if (const Field* field = FindField(fields, argName))
        return Capture(field->value);
    Log::Error(argName + ": save variable not finded");
    return std::nullopt;
}

SavedValue SaveUnit(const LoadSaveUnit& unit)
{
    SavedArray names, values;
    for (const std::string& name : unit.vars) {
        if (std::optional<SavedValue> value = SaveObj(unit, name)) {
            names.push_back(name);
            values.push_back(std::move(*value));
        } else {
            Log::Error(unit.saveName + ": error on creating save data - " + name);
        }
    }
    return SavedValue::Map("Module", std::move(names), std::move(values));
}

} // namespace

void LoadSaveSubscribe(LoadSaveUnit unit)
{
    if (!Register(unit) || !FindManager())
        return;
    if (!registry->lsm->IsReady()) {
        registry->loadedUnitsInfo.push_back(std::move(unit));
        return;
    }
    const bool isFound = LoadUnit(unit);
    unit.loadEvent(isFound);
    if (!isFound)
        Log::Warning(About(unit) + " not loaded");
}

const SavedValue& GetDataForSave()
{
    SavedArray names, modules;
    for (const LoadSaveUnit& unit : registry->loadSaveUnits) {
        if (unit.classInst) {
            names.push_back(unit.saveName);
            modules.push_back(SaveUnit(unit));
        }
    }
    return registry->data = SavedValue::Map("Save", std::move(names), std::move(modules));
}

} // namespace LoadSaveComponent
