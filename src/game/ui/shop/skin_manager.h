#pragma once

#include "game/core/save/saving_manager.h"
#include "game/ui/shop/skin_type.h"

class SkinBuyer;

/// Whether the player owns one skin.
struct SkinBuyState {
    SkinType type = SkinType::Simple;
    bool isBuyed = false;

    FIELDS(type, isBuyed)
};

/// Puts owned skins on.
class SkinDresser : public Component {
public:
    Event<SkinType> SkinDressEvent;

    bool TryDressSkin(SkinType type);

private:
    OPERATIONS(TryDressSkin)
};

/// The skins that the player owns, the one that is worn, and what each does to the game's numbers.
class SkinManager : public SavingManager {
public:
    void Init();

    bool IsWorn(SkinType type) const { return curSkin == type; }
    SkinBuyState& StateOf(SkinType type) { return skinBuyStates.at(static_cast<size_t>(type)); }

    Ref<SkinDresser> skinDresser;
    Ref<SkinBuyer> skinBuyer;
    bool isBannerExist = true;
    /// One record for each skin, in the order of `SkinType`.
    std::vector<SkinBuyState> skinBuyStates = StatesOfNewGame();
    SkinType curSkin = SkinType::Simple;

    /// Percent of the maximum health and satiety that each hit restores.
    float laboratory_lifesteal = 0.2f;
    float decorative_ExpBoost = 1.5f;
    /// Of the damage dealt and of the damage taken.
    float ghost_damageReduce = 0.99f;
    float ghost_speedBoost = 0.5f;
    float gold_hungryReduce = 0.5f;
    float gray_forestSpeedBoost = 0.2f;
    float gray_houseJumpHeightBoost = 0.1f;
    float home_forestSpeedBoost = 0.4f;
    float knight_healthBoost = 3;
    /// A plain factor, where the other boosts are added to 1.
    float knight_damageBoost = 3;
    float knight_speedReduce = 0.5f;

private:
    MORE_FIELDS(SavingManager, skinDresser, skinBuyer, isBannerExist, skinBuyStates, curSkin, laboratory_lifesteal,
                decorative_ExpBoost, ghost_damageReduce, ghost_speedBoost, gold_hungryReduce, gray_forestSpeedBoost,
                gray_houseJumpHeightBoost, home_forestSpeedBoost, knight_healthBoost, knight_damageBoost,
                knight_speedReduce)

    static std::vector<SkinBuyState> StatesOfNewGame();
    std::optional<LoadSaveComponent::Taken> TakeRecordList(std::string_view key,
                                                           const LoadSaveComponent::SavedValues& saved) override;
};
