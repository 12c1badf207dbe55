/*
 * Keeps the family's saved state and the rules for changing it. Loading checks some of the values
 * and then hands the stage table to the growth data, which needs it before it can gain experience.
 * Experience moves the child through its stages, and love fills two meters that are later turned
 * into resources. Listeners learn of growth and release through the events of the growth data.
 */
#include "game/family/family_manager.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/world/burrow/holes_manager.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(FamilyManager)

void FamilyManager::Init()
{
    Load("FamilyManager",
         {"haveWife", "haveChild", "childLevelingData", "familyLocation", "childReleaseCooldown", "curChildLove",
          "curWifeLove", "wasHaveChild"});
}

bool FamilyManager::IsSound(std::string_view key) const
{
    // The stage is used as an index into `childStages`, so a number outside the table must not
    // pass.
    if (key == "childLevelingData")
        return childStageLvl() >= 0 && childStageLvl() < std::ssize(childStages) && childLevelingData.CurExp() >= 0;
    if (key == "familyLocation")
        return familyLocation == LocationType::Forest || familyLocation == LocationType::House;
    if (key == "curWifeLove")
        return curWifeLove >= 0 && curWifeLove <= maxWifeLove;
    if (key == "curChildLove")
        return curChildLove >= 0 && curChildLove <= maxChildLove;
    return true;
}

void FamilyManager::OnLoaded(bool success)
{
    // A child whose growth could not be restored would never grow, nor make room for another.
    if (success && !childLevelingData.IsInited())
        haveChild = false;
    // Has to follow the check above, because Init sets the very flag that the check reads.
    childLevelingData.Init(childStages);
}

bool FamilyManager::IsFamilyInHole() const
{
    return Managers::player->IsPlayerInForest() == (familyLocation == LocationType::Forest);
}

void FamilyManager::SetIsFamilyInHole(bool value)
{
    // True when both sides agree. With the player in the forest, true gives Forest and false gives
    // House; with the player in the house, true gives House and false gives Forest.
    familyLocation = Managers::player->IsPlayerInForest() == value ? LocationType::Forest : LocationType::House;
}

bool FamilyManager::CanHaveWife() const
{
    return Managers::player->levelingData.curLevel >= levelForWife && !haveWife;
}

bool FamilyManager::CanHaveChild() const
{
    const auto holds = [](const GameCondition& condition) {
        return Managers::holes->gameConditionChecker->CheckCondition(condition);
    };
    return std::ranges::all_of(makeChildConditions.conditions, holds) && haveWife && !haveChild && IsFamilyInHole();
}

int FamilyManager::FoodForChild() const
{
    const auto& conditions = makeChildConditions.conditions;
    const auto food = std::ranges::find(conditions, BuildConditionType::Food, &GameCondition::type);
    // Zero when the list has no food condition, so a child then costs no food.
    return food == conditions.end() ? 0 : food->value;
}

bool FamilyManager::GrowChild(float amount, ChildNeed metNeed)
{
    // Only the experience is changed here. The wish stays as it was, and the caller has to choose
    // a new one when the answer is true.
    const bool isWished = HasAny(metNeed, curChildNeed);
    childLevelingData.ExpGain(isWished ? amount * satisfiedNeedMultiplier : amount);
    return isWished;
}

void FamilyManager::AddWifeLove(float amount)
{
    curWifeLove = Clamp(curWifeLove + std::abs(amount), 0.0f, maxWifeLove);
}

void FamilyManager::AddChildLove(float amount)
{
    curChildLove = Clamp(curChildLove + std::abs(amount), 0.0f, maxChildLove);
}

void FamilyManager::SpendLove(float& love, float maxLove, bool isChild)
{
    if (love == 0)
        return;
    HolesManager& holes = *Managers::holes;
    const float fraction = love / maxLove;
    const float boost = holes.IsStatueBuilt(ConstructionType::Forest_Heart_Statue) ? holes.heart_FamilyResBoost : 0;
    // The cast cuts off fractions. With love at 50 of 100 and no boost, 50 food gives 25, and 5 of
    // a material gives 2.
    const auto share = [&](int whole) { return static_cast<int>(fraction * (1 + boost) * static_cast<float>(whole)); };
    holes.AddLoveResources(share(foodForLove), share(res1ForLove), share(res2ForLove), fraction, isChild);
    love = 0;
}

void FamilyManager::ChildLevelingData::Init(const std::vector<ChildStage>& stages)
{
    childStages = stages;
    isInited = true;
}

void FamilyManager::ChildLevelingData::ExpGain(float amount)
{
    if (!isInited) {
        Log::Error("ChildLevelingData not inited");
        return;
    }
    const float gain = std::abs(amount);
    const float oldExp = curExp;
    const int oldStage = curStage;
    const float maxExp = childStages.at(curStage).maxExp;
    // With a limit of 100, a gain of 30 on 90 stops at 100; the next stage then begins at 0. At
    // the last stage the value stays at the limit.
    curExp = Clamp(oldExp + gain, 0.0f, maxExp);
    if (curExp >= maxExp && curStage + 1 < std::ssize(childStages)) {
        curExp = 0;
        ++curStage;
        StageUpEvent.Raise();
    }
    if (curExp != oldExp)
        ExpGainEvent.Raise();
    // The old stage counts too, so the gain that completes the learning stage is still reported.
    // The amount sent is the full gain, before the limit is applied.
    if (curStage == learningChild || oldStage == learningChild)
        Oskren::Input::FireQuestEvent(QuestEventType::TeachChild, FloatQEA(gain));
}

void FamilyManager::ChildLevelingData::Release()
{
    // Everything is reset before the events are raised, so that listeners already find a home
    // without a child.
    curExp = 0;
    curStage = noChild;
    Managers::family->curChildLove = 0;
    Managers::family->haveChild = false;
    ReleaseEvent.Raise();
    Oskren::Input::FireQuestEvent(QuestEventType::ReleaseChild);
}
