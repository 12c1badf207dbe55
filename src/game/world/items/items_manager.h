#pragma once

#include "game/core/save/saving_manager.h"
#include "game/world/item_type.h"

/// Whether a kind of limited house object can still be found.
struct SpecialItemState {
    ItemType type = ItemType::None;
    bool state = true;
    FIELDS(type, state)
};

/// The tuning that all items share, and the saved state of the things that exist only so many times.
class ItemsManager : public SavingManager {
public:
    std::vector<SpecialItemState> specialItemsActiveState;
    /// For each kind of house object, which of its points have been emptied for good.
    std::vector<std::vector<bool>> specialItemsUsingState;
    /// For each gold cheese, whether it is still there.
    std::vector<bool> goldCheeseState;
    std::vector<bool> iceCheeseState;

    float ForestDisableRenderDist = 60;
    float HouseDisableRenderDist = 60;
    int SpawnPointMaxPrior = 1;
    float SpForestResetPrior = 60;
    float SpHouseResetPrior = 60;
    float unspawnRadius = 105;

    void Init();

    bool IsSpecialItemActive(ItemType type) const;
    /// The pieces collected.
    int CurGoldCheese() const;
    int MaxGoldCheese() const { return static_cast<int>(goldCheeseState.size()); }

    // The values for the side of the world that the mouse is on.
    float DisableRenderDist() const;
    float CurResetPrior() const;

private:
    bool IsSound(std::string_view key) const override;
    std::optional<LoadSaveComponent::Taken> TakeRecordList(std::string_view key,
                                                           const LoadSaveComponent::SavedValues& saved) override;

    // What the content says the lists must look like: one entry for each point of the scenes.
    std::vector<size_t> authoredUsingSizes;
    size_t authoredGoldCheese = 0;

    MORE_FIELDS(SavingManager, specialItemsActiveState, specialItemsUsingState, goldCheeseState, iceCheeseState,
                ForestDisableRenderDist, HouseDisableRenderDist, SpawnPointMaxPrior, SpForestResetPrior,
                SpHouseResetPrior, unspawnRadius)
};
