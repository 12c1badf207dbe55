#pragma once

#include "game/core/save/load_save_component.h"

#include <string>

/// A manager that keeps some of its fields in the save file. It lists them with `MORE_FIELDS(SavingManager, ...)`.
class SavingManager : public Component {
public:
    /// Raised once, before `IsLoadingEnd` turns true, so handlers must not wait on that.
    Event<> DataLoadEvent;

    bool IsLoadingEnd() const { return isLoadingEnd; }
    /// Whether the save file held this manager's module.
    bool IsDataLoaded() const { return isDataLoaded; }

    /// Runs the handler at once if loading has ended, else when it does.
    template <class Owner, class Handler>
    void WhenLoaded(Owner* owner, Handler handler)
    {
        if (isLoadingEnd)
            BindHandler<>(owner, handler)();
        else
            DataLoadEvent.Subscribe(owner, handler);
    }

protected:
    /// Registers the save module, whose keys are the names of fields, and restores them from the file.
    void Load(std::string module, std::vector<std::string> keys);

    /// Asked after each saved value has been put into its field, about that field alone. False brings back what the
    /// field held before. Numbers that are not finite and unknown enumeration values never get this far.
    virtual bool IsSound(std::string_view /*key*/) const { return true; }
    /// Takes a saved list whose records it judges one by one (see `TakeRecordsByType`), or gives nothing to have the
    /// key taken whole.
    virtual std::optional<LoadSaveComponent::Taken> TakeRecordList(std::string_view /*key*/,
                                                                   const LoadSaveComponent::SavedValues& /*saved*/)
    {
        return std::nullopt;
    }
    /// For `IsSound`: whether the key's field, if it is one of these fractions, lies between 0 and 1.
    static bool IsFractionSound(std::string_view key,
                                std::initializer_list<std::pair<std::string_view, float>> fractions);
    /// The fields are final, and `DataLoadEvent` is next.
    virtual void OnLoaded(bool /*success*/) {}

    bool enableLoadSave = true;

private:
    FIELDS(enableLoadSave, isLoadingEnd, isDataLoaded)

    void OnDataLoad(bool success);

    bool isLoadingEnd = false;
    bool isDataLoaded = false;
};
