#pragma once

#include "game/core/save/saving_manager.h"
#include "game/family/child_need.h"
#include "game/player/location_type.h"
#include "game/world/conditions.h"

/// The family that outlives scenes: the marriage, the child and its growth, their love, and where they live.
class FamilyManager : public SavingManager {
public:
    // The stage numbers of a child's life.
    static constexpr int noChild = 0;
    static constexpr int baby = 1;
    static constexpr int learningChild = 2;
    static constexpr int grownChild = 3;
    /// A meter that is no fuller than this is kept for a later sleep.
    static constexpr float leastLoveToSpend = 0.1f;

    /// What the child is like at one stage.
    struct ChildStage {
        /// The experience that completes the stage.
        float maxExp = 1;
        float childScale = 1;
        float attackDamageModifier = 1;
        float attackInterval = 1;
        FIELDS(maxExp, childScale, attackDamageModifier, attackInterval)
    };

    /// The child's growth.
    class ChildLevelingData {
    public:
        Event<> ExpGainEvent;
        Event<> StageUpEvent;
        Event<> ReleaseEvent;

        void Init(const std::vector<ChildStage>& stages);
        /// Passes at most one stage; the rest of a large gain is dropped.
        void ExpGain(float amount);
        /// The grown child leaves home.
        void Release();

        bool IsInited() const { return isInited; }
        float CurExp() const { return curExp; }
        int CurStage() const { return curStage; }

    private:
        FIELDS(isInited, curExp, curStage)

        bool isInited = false;
        float curExp = 0;
        int curStage = noChild;
        std::vector<ChildStage> childStages;
    };

    void Init();

    /// Whether the family lives on the side, forest or house, where the player is.
    bool IsFamilyInHole() const;
    /// Moves the family to the player's side, or to the other.
    void SetIsFamilyInHole(bool value);
    bool CanHaveWife() const;
    /// Leaves it to the caller to see that the spouse is near.
    bool CanHaveChild() const;
    int FoodForChild() const;
    const ChildStage& CurStage() const { return childStages.at(childStageLvl()); }
    int childStageLvl() const { return childLevelingData.CurStage(); }

    /// The grown child's time is up, and it leaves at the next sleep.
    bool IsChildLeaving() const { return childReleaseCooldown >= childReleaseInterval; }
    /// Gives the child experience, and more of it when `metNeed` is what it wishes for. Answers whether it was.
    bool GrowChild(float amount, ChildNeed metNeed);

    // How full each meter is, from 0 to 1.
    float WifeLoveRatio() const { return curWifeLove / maxWifeLove; }
    float ChildLoveRatio() const { return curChildLove / maxChildLove; }
    float ChildGrowthRatio() const { return childLevelingData.CurExp() / CurStage().maxExp; }

    // Love never falls: the sign of the amount is ignored.
    void AddWifeLove(float amount);
    void AddChildLove(float amount);
    // Each turns a meter into food and materials in the burrow, and empties it.
    void SpendWifeLove() { SpendLove(curWifeLove, maxWifeLove, false); }
    void SpendChildLove() { SpendLove(curChildLove, maxChildLove, true); }

    /// `Forest` or `House`.
    LocationType familyLocation = LocationType::Forest;
    // What a full meter of love brings home.
    int foodForLove = 50;
    int res1ForLove = 5;
    int res2ForLove = 5;

    int levelForWife = 10;
    bool haveWife = false;
    float curWifeLove = 0;
    float maxWifeLove = 100;
    float wifeDamage = 0;

    bool haveChild = false;
    bool wasHaveChild = false;
    /// How likely the quest for a further child is offered.
    float chanceNewChild = 0.15f;
    /// One for each stage number.
    std::vector<ChildStage> childStages;
    ChildLevelingData childLevelingData;
    ChildNeed curChildNeed{};
    /// The factor on experience for what the child wished for.
    float satisfiedNeedMultiplier = 2;
    /// The seconds that a grown child stays, and how many of them have passed.
    float childReleaseInterval = 7200;
    float childReleaseCooldown = 0;
    float curChildLove = 0;
    float maxChildLove = 100;
    /// Its amount of food is also what a child costs.
    GameConditionList makeChildConditions;

private:
    MORE_FIELDS(SavingManager, familyLocation, foodForLove, res1ForLove, res2ForLove, levelForWife, haveWife,
                curWifeLove, maxWifeLove, wifeDamage, haveChild, wasHaveChild, chanceNewChild, childStages,
                childLevelingData, curChildNeed, satisfiedNeedMultiplier, childReleaseInterval, childReleaseCooldown,
                curChildLove, maxChildLove, makeChildConditions)

    bool IsSound(std::string_view key) const override;
    void OnLoaded(bool success) override;
    void SpendLove(float& love, float maxLove, bool isChild);
};
