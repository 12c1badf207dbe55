#include "game/core/save/saving_manager.h"

#include "game/core/save/load_save_component.h"

void SavingManager::Load(std::string module, std::vector<std::string> keys)
{
    if (!enableLoadSave) {
        OnDataLoad(false);
        return;
    }
    LoadSaveComponent::LoadSaveSubscribe({.vars = std::move(keys),
                                          .saveName = std::move(module),
                                          .classInst = this,
                                          .loadEvent = [this](bool success) { OnDataLoad(success); },
                                          .isSound = [this](std::string_view key) { return IsSound(key); }});
}

void SavingManager::OnDataLoad(bool success)
{
    OnLoaded(success);
    isDataLoaded = success;
    DataLoadEvent.Raise();
    isLoadingEnd = true;
}
