#include "game/core/save/load_save_component.h"

#include "engine/scene/component_type.h"
#include "engine/scene/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/system/error.h"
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
    /// The backup's root, which stands in for what the file lost, until the first save.
    SavedValue spare;
    Ref<LoadSaveManager> lsm;
};

ProcessWide<Registry> registry;

std::string About(const LoadSaveUnit& unit)
{
    return "LoadSaveComponent: module " + unit.saveName;
}

/// The module map of that name in a root, or null.
const SavedValue* ModuleIn(const SavedValue& root, const std::string& name)
{
    const SavedValue* module = root.Lookup(name);
    return module && module->MapKeys() ? module : nullptr;
}

/// Takes the first of the values that is whole, of the field's type and sound; failing that, the first that is sound
/// but lacks some member, which keeps its value. The field keeps its value if none is sound.
Taken TakeWhole(const LoadSaveUnit& unit, const Field& field, std::string_view key, const SavedValues& saved)
{
    const SavedValue before = Capture(field.value);
    Taken taken;
    std::optional<size_t> incomplete;
    for (size_t i = 0; i < saved.size(); ++i) {
        if (!saved[i])
            continue;
        Restored result = Restore(field.value, *saved[i]);
        if (result <= Restored::Incomplete && unit.isSound && !unit.isSound(key))
            result = Restored::OutOfRange;
        if (result == Restored::Yes) {
            taken.isFromBackup = i > 0;
            return taken;
        }
        Restore(field.value, before);
        if (result == Restored::Incomplete && !incomplete)
            incomplete = i;
        if (i == 0)
            taken.refusal = result;
    }
    if (incomplete) {
        Restore(field.value, *saved[*incomplete]);
        taken.isFromBackup = *incomplete > 0;
    }
    return taken;
}

Taken LoadObj(const LoadSaveUnit& unit, const std::vector<Field>& fields, const std::string& argName,
              const SavedValues& saved)
{
    std::optional<Taken> taken = unit.take ? unit.take(argName, saved) : std::nullopt;
    if (!taken)
        taken = TakeWhole(unit, *FindField(fields, argName), argName, saved);
    if (taken->refusal) {
        switch (*taken->refusal) {
        case Restored::Incomplete: Log::Error(argName + ": save variable lacks a member"); break;
        case Restored::BadType: Log::Error(argName + ": save variable bad type"); break;
        default: Log::Error(argName + ": save variable out of range"); break;
        }
    }
    return *taken;
}

/// False when neither root holds the module. Keys that both lack keep their fields' values.
bool LoadUnit(const LoadSaveUnit& unit)
{
    const SavedValue* unitData = ModuleIn(registry->data, unit.saveName);
    const SavedValue* spareData = ModuleIn(registry->spare, unit.saveName);
    if (!unitData && !spareData)
        return false;
    if (!unitData)
        Log::Warning(About(unit) + " taken from the backup");
    const std::vector<Field> fields = FieldsOf(*unit.classInst);
    for (const std::string& name : unit.vars) {
        const SavedValues saved{unitData ? unitData->Lookup(name) : nullptr,
                                spareData ? spareData->Lookup(name) : nullptr};
        if (!saved[0] && !saved[1])
            continue;
        const Taken taken = LoadObj(unit, fields, name, saved);
        if (taken.refusal)
            Log::Warning(unit.saveName + ": load variable not finded - " + name);
        if (taken.isFromBackup && unitData)
            Log::Warning(unit.saveName + ": " + name + " taken from the backup");
    }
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
    const SavedValue* spare = registry->lsm->GetBackupData();
    registry->spare = spare ? *spare : SavedValue();
    if (!success)
        Log::Error("save not finded");
    for (const LoadSaveUnit& unit : LoadWaitingUnits()) {
        const bool isFound = success && LoadUnit(unit);
        unit.loadEvent(isFound);
        if (success && !isFound)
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
    const std::vector<Field> fields = FieldsOf(*unit.classInst);
    for (const std::string& name : unit.vars)
        if (!FindField(fields, name))
            throw Error(About(unit) + " names no field " + name);
    registry->loadSaveUnits.push_back(unit);
    return true;
}

/// The value of one field to be saved. Every key names a field, since registering made sure of it.
SavedValue SaveObj(const std::vector<Field>& fields, const std::string& argName)
{
    return Capture(FindField(fields, argName)->value);
}

SavedValue SaveUnit(const LoadSaveUnit& unit)
{
    const std::vector<Field> fields = FieldsOf(*unit.classInst);
    SavedArray names, values;
    for (const std::string& name : unit.vars) {
        names.push_back(name);
        values.push_back(SaveObj(fields, name));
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
    // A module that registers from now on finds only what was just written, as the file now holds.
    registry->spare = SavedValue();
    return registry->data = SavedValue::Map("Save", std::move(names), std::move(modules));
}

} // namespace LoadSaveComponent
