// Quests that found a family and look after it.

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "game/core/managers.h"
#include "game/family/family_manager.h"
#include "game/quests/quest_behaviour.h"
#include "game/world/burrow/holes_manager.h"
#include "game/world/season_manager.h"

#include <algorithm>

namespace {

bool IsChildAt(int stage)
{
    return Managers::family->childStageLvl() == stage;
}

} // namespace

/// Marry, which is only possible in summer.
class GetSpouseQuest : public DeedQuest {
public:
    GetSpouseQuest()
        : DeedQuest(QuestId::GetSpouse, QuestEventType::GetSpouse)
    {
    }

    bool CanStart(int) const override
    {
        return Managers::family->CanHaveWife() && Managers::season->curSeason == SeasonType::Summer;
    }
};

/// Have a child. Further ones are suggested only now and then.
class MakeChildQuest : public DeedQuest {
public:
    MakeChildQuest()
        : DeedQuest(QuestId::MakeChild, QuestEventType::MakeChild)
    {
    }

    bool CanStart(int) const override
    {
        const FamilyManager& family = *Managers::family;
        return family.haveWife && !family.haveChild && IsOldEnough()
            && (!family.wasHaveChild || Random::Value() < family.chanceNewChild);
    }

private:
    static bool IsOldEnough()
    {
        const auto& conditions = Managers::family->makeChildConditions.conditions;
        const auto level = std::ranges::find(conditions, BuildConditionType::Level, &GameCondition::type);
        return level == conditions.end() || Managers::holes->gameConditionChecker->CheckCondition(*level);
    }
};

/// Move the family from a plain nest to the upgraded one on the other side. Only a married mouse has a family to
/// move: without a spouse the move can never be made, and the quest could only be skipped.
class FamilyMigrationQuest : public DeedQuest {
public:
    FamilyMigrationQuest()
        : DeedQuest(QuestId::FamilyMigration, QuestEventType::FamilyMigration)
    {
    }

    bool CanStart(int) const override
    {
        const int forest = Managers::holes->LevelOf(ConstructionType::Forest_Bedroom_Nest);
        const int house = Managers::holes->LevelOf(ConstructionType::House_Bedroom_Nest);
        const FamilyManager& family = *Managers::family;
        const bool livesInForest = family.familyLocation == LocationType::Forest;
        return family.haveWife && (livesInForest ? forest == 0 && house == 1 : house == 0 && forest == 1);
    }
};

/// A run of these is shown out of 100, while the target from data is set aside.
class WalkQuest : public QuestBehaviour {
protected:
    using QuestBehaviour::QuestBehaviour;

    float loveToStart = 0.7f;
    float innerCurProgress = 0;
    float innerNeedProgress = 0;

private:
    void StartQuest() final
    {
        innerCurProgress = 0;
        innerNeedProgress = NeedProgress();
        SetNeedProgress(100);
        Reach(0);
    }

    void CancelProcessing() final { SetNeedProgress(innerNeedProgress); }
    void CompleteProcessing() final { SetNeedProgress(innerNeedProgress); }

    MORE_FIELDS(QuestBehaviour, loveToStart, innerCurProgress, innerNeedProgress)
};

/// Gain as much of the spouse's love as the target says.
class WalkWithWifeQuest : public WalkQuest {
public:
    WalkWithWifeQuest()
        : WalkQuest(QuestId::WalkWithWife)
    {
    }

    bool CanStart(int) const override
    {
        const FamilyManager& family = *Managers::family;
        return family.haveWife && family.curWifeLove / family.maxWifeLove < loveToStart;
    }

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs& args) override
    {
        const auto* love = args.As<FloatQEA>();
        if (type != QuestEventType::AddWifeLove || !love)
            return;
        innerCurProgress += love->val;
        Reach(innerCurProgress / innerNeedProgress * 100);
    }
};

/// Gain 100 of the grown child's love, or see it leave home.
class WalkWithChildQuest : public WalkQuest {
public:
    WalkWithChildQuest()
        : WalkQuest(QuestId::WalkWithChild)
    {
    }

    bool CanStart(int) const override
    {
        const FamilyManager& family = *Managers::family;
        return family.haveChild && family.haveWife && IsChildAt(FamilyManager::grownChild)
            && family.curChildLove / family.maxChildLove < loveToStart;
    }

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs& args) override
    {
        if (const auto* love = args.As<FloatQEA>(); love && type == QuestEventType::AddChildLove)
            Advance(love->val);
        else if (type == QuestEventType::ReleaseChild)
            Finish();
    }
};

/// Give the spouse a gift.
class CareOfTheSpouseQuest : public DeedQuest {
public:
    CareOfTheSpouseQuest()
        : DeedQuest(QuestId::CareOfTheSpouse, QuestEventType::GiveGift)
    {
    }

    bool CanStart(int) const override { return Managers::family->haveWife; }
};

/// Give the baby so many meals, or enough for it to grow.
class FeedChildQuest : public QuestBehaviour {
public:
    FeedChildQuest()
        : QuestBehaviour(QuestId::FeedChild)
    {
    }

    bool CanStart(int) const override { return Managers::family->haveChild && IsChildAt(FamilyManager::baby); }

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs&) override
    {
        if (type != QuestEventType::FeedChild)
            return;
        if (IsChildAt(FamilyManager::learningChild))
            Finish();
        else
            Advance(1);
    }
};

/// Let the young child gain so much experience, or enough for it to grow up.
class TeachChildQuest : public QuestBehaviour {
public:
    TeachChildQuest()
        : QuestBehaviour(QuestId::TeachChild)
    {
    }

    bool CanStart(int) const override { return IsChildAt(FamilyManager::learningChild); }

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs& args) override
    {
        if (type != QuestEventType::TeachChild)
            return;
        if (IsChildAt(FamilyManager::grownChild))
            Finish();
        else if (const auto* experience = args.As<FloatQEA>())
            Advance(experience->val);
    }
};

REGISTER_COMPONENT(GetSpouseQuest, MakeChildQuest, FamilyMigrationQuest, WalkWithWifeQuest, WalkWithChildQuest,
                   CareOfTheSpouseQuest, FeedChildQuest, TeachChildQuest)
