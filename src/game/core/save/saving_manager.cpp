/*
 * Hands a manager's keys and callbacks to the save component, and announces the end of loading in
 * a fixed order.
 */
#include "game/core/save/saving_manager.h"

#include <algorithm>

void SavingManager::Load(std::string module, std::vector<std::string> keys)
{
    // Loading still ends, as a failure, so that handlers waiting through `WhenLoaded` are called.
    if (!enableLoadSave) {
        OnDataLoad(false);
        return;
    }
    LoadSaveComponent::LoadSaveSubscribe(
        {.vars = std::move(keys),
         .saveName = std::move(module),
         .classInst = this,
         .loadEvent = [this](bool success) { OnDataLoad(success); },
         .isSound = [this](std::string_view key) { return IsSound(key); },
         .take = [this](std::string_view key, const auto& saved) { return TakeRecordList(key, saved); }});
}

bool SavingManager::IsFractionSound(std::string_view key,
                                    std::initializer_list<std::pair<std::string_view, float>> fractions)
{
    const auto* fraction = std::ranges::find(fractions, key, &std::pair<std::string_view, float>::first);
    // A key that is not listed passes. Both ends are sound, while NaN fails the comparisons.
    return fraction == fractions.end() || (fraction->second >= 0 && fraction->second <= 1);
}

void SavingManager::OnDataLoad(bool success)
{
    OnLoaded(success);
    // Set before the event, so that its handlers can ask `IsDataLoaded`.
    isDataLoaded = success;
    DataLoadEvent.Raise();
    isLoadingEnd = true;
}
