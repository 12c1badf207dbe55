/*
 * Chooses which quest runs next and follows it to its end. A delayed routine calls ChoiceQuest,
 * which tries the important quests, then a current quest that can go on, then a random draw by
 * category. Run starts the pick with callbacks that reward or drop it and schedule the next
 * choice. Input events go to the quest in m_curQuest, which is cleared when a plain quest
 * completes but keeps a chain until that is dropped or replaced.
 */
#include "game/quests/quest_spawner.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "game/core/input.h"
#include "game/core/managers.h"
#include "game/player/player_manager.h"
#include "game/player/player_teleporter.h"
#include "game/quests/quest_chain.h"
#include "game/quests/quest_manager.h"

#include <algorithm>

REGISTER_COMPONENT(QuestSpawner)

namespace {

/// After a completion, and after a search that found nothing.
constexpr float fixedPause = 3;

int& CurSceneQuestCounter()
{
    return Managers::quest->curSceneQuestCounter;
}

bool IsImportant(const IQuest& quest)
{
    return quest.Category() == QuestCategory::Important;
}

// Refuses just a quest marked for the other side alone. One with both marks or with neither passes
// on either side.
bool FitsSide(const IQuest& quest, bool isForest)
{
    return quest.IsForestQuest() == isForest || quest.IsHouseQuest() != isForest;
}

QuestCategory ChooseCategory(const std::vector<QuestCategoryChance>& chances)
{
    float sum = 0;
    for (const QuestCategoryChance& entry : chances)
        sum += entry.chance;
    // Each category owns a stretch as long as its chance: with 2, 3 and 5, a draw of 4 passes the
    // first sum, 2, and falls within the second, 5.
    const float draw = Random::Range(0.0f, sum);
    float reached = 0;
    for (const QuestCategoryChance& entry : chances) {
        reached += entry.chance;
        if (draw <= reached)
            return entry.category;
    }
    return QuestCategory::Building;
}

} // namespace

void QuestSpawner::OnCreate()
{
    Managers::quest->WhenLoaded(this, &QuestSpawner::Init);
}

void QuestSpawner::Init()
{
    Oskren::Input::QuestEvent.Subscribe(this, &QuestSpawner::OnQuestEvent);
    questList = questsParent->GetComponentsInChildren<IQuest>();
    std::ranges::copy_if(questList, std::back_inserter(importantQuests),
                         [](const Ref<IQuest>& quest) { return IsImportant(*quest); });
    Managers::player->BindToPlayer(this, &QuestSpawner::OnPlayerSpawned);
}

void QuestSpawner::OnPlayerSpawned(SceneObject& player)
{
    // The first choice is scheduled once, however often a player spawns, while each spawned
    // player's teleporter needs its own subscription.
    if (!std::exchange(isInited, true))
        StartRoutine(ChooseAfter(pauseBetweenQuest));
    if (const auto playerTP = player.GetComponent<PlayerTeleporter>())
        playerTP->ChangeSceneEvent.Subscribe(this, &QuestSpawner::OnPlayerChangeScene);
}

void QuestSpawner::OnFrame()
{
    if (std::exchange(Oskren::Input::IsQuestCancelPressed, false))
        CancelQuest();
}

void QuestSpawner::CancelQuest()
{
    if (m_curQuest)
        m_curQuest->Cancel();
}

void QuestSpawner::OnPlayerChangeScene(LocationType /*prevLoc*/, LocationType nextLoc)
{
    const bool toForest = HasAny(nextLoc, PlayerManager::forestMask);
    if (m_curQuest && !IsImportant(*m_curQuest)
        && !(toForest ? m_curQuest->IsForestQuest() : m_curQuest->IsHouseQuest())) {
        CancelQuest();
        // A chain between two of its quests has nothing to cancel, but must not go on where it cannot be done.
        m_curQuest = nullptr;
    }
    CurSceneQuestCounter() = 0;
}

void QuestSpawner::OnQuestEvent(QuestEventType type, const QuestEventArgs& args)
{
    if (!m_curQuest)
        return;
    m_curQuest->OnEvent(type, args);
    // m_curQuest can be null by now, as the event may have completed a plain quest.
    QuestEvent.Raise(m_curQuest);
}

Routine QuestSpawner::ChooseAfter(float seconds)
{
    co_await Seconds(seconds);
    ChoiceQuest();
}

void QuestSpawner::ChoiceQuest()
{
    if (IQuest* important = NextImportantQuest())
        prevQuest = std::exchange(m_curQuest, important);
    else if (!m_curQuest || !m_curQuest->CanStart(IQuest::ownTarget) || IsImportant(*m_curQuest))
        m_curQuest = NextValidQuest();

    if (m_curQuest)
        return Run(*m_curQuest);
    Log::Error("QuestSpawner: Quest not finded");
    StartRoutine(ChooseAfter(fixedPause));
}

IQuest* QuestSpawner::NextImportantQuest()
{
    // Cancelling the last important quest leaves the index past the end. Important quests then
    // wait until DropCurQuest drops an ordinary one.
    if (curImportantQuest >= importantQuests.size())
        return nullptr;
    for (; curImportantQuest < importantQuests.size(); ++curImportantQuest) {
        if (importantQuests[curImportantQuest]->CanStart(IQuest::ownTarget))
            return importantQuests[curImportantQuest];
    }
    curImportantQuest = 0;
    return nullptr;
}

IQuest* QuestSpawner::NextValidQuest() const
{
    // A copy, so that a category without a startable quest is struck out for this search only.
    std::vector<QuestCategoryChance> chances = categoriesChances;
    while (!chances.empty()) {
        const QuestCategory category = ChooseCategory(chances);
        if (IQuest* quest = AnyStartable(category))
            return quest;
        const auto drawn = std::ranges::find(chances, category, &QuestCategoryChance::category);
        // ChooseCategory can fall back to a category that is not in the list, and erase must not
        // be given the end iterator.
        if (drawn == chances.end())
            break;
        chances.erase(drawn);
    }
    return nullptr;
}

IQuest* QuestSpawner::AnyStartable(QuestCategory category) const
{
    std::vector<IQuest*> candidates;
    for (IQuest* quest : questList) {
        if (quest->Category() == category && FitsSide(*quest, Managers::player->IsPlayerInForest()))
            candidates.push_back(quest);
    }
    while (!candidates.empty()) {
        IQuest* quest = Random::Pick(candidates);
        if (quest->CanStart(IQuest::ownTarget))
            return quest;
        std::erase(candidates, quest);
    }
    return nullptr;
}

void QuestSpawner::Run(IQuest& quest)
{
    quest.StartQuest([this] { OnQuestComplete(); }, [this] { OnQuestCancel(); }, IQuest::ownTarget);
    // Read after the start, because a chain's Id is that of the element it has just picked. The
    // run may already have completed and cleared m_curQuest, so the reference is used from here
    // on.
    m_curQuestId = quest.Id();
    QuestStartEvent.Raise(quest);
}

void QuestSpawner::OnQuestComplete()
{
    IQuest& quest = *m_curQuest;
    QuestCompleteEvent.Raise(quest);
    Managers::player->levelingData.ExpGain(quest.ExpForQuest());
    if (!m_curQuest.As<QuestChainBehaviour>())
        m_curQuest = nullptr;
    CheckQuestChainCancel();
    ++CurSceneQuestCounter();
    StartRoutine(ChooseAfter(fixedPause));
}

void QuestSpawner::CheckQuestChainCancel()
{
    const auto chain = m_curQuest.As<QuestChainBehaviour>();
    if (curQuestCount >= checkCancelCount && chain
        && chain->CurChainProgress() / chain->NeedChainProgress() <= chainProgressCancel)
        DropCurQuest();
    // Grows only while the current quest is the one that an important quest last displaced, as
    // ChoiceQuest records in prevQuest.
    curQuestCount = prevQuest && prevQuest.Get() == m_curQuest.Get() ? curQuestCount + 1 : 0;
}

void QuestSpawner::OnQuestCancel()
{
    IQuest& quest = *m_curQuest;
    QuestCancelEvent.Raise(quest);
    // These two quests start only from a set count, so after a cancel the player must complete the
    // full number again before the next offer.
    if (quest.Id() == QuestId::VisitTheForest || quest.Id() == QuestId::HouseEnter)
        CurSceneQuestCounter() = 0;
    DropCurQuest();
    StartRoutine(ChooseAfter(pauseBetweenQuest));
}

void QuestSpawner::DropCurQuest()
{
    // Has to be worked out before m_curQuest is cleared. Stepping past a dropped important quest
    // keeps the next choice from taking it again at once.
    curImportantQuest = IsImportant(*m_curQuest) ? curImportantQuest + 1 : 0;
    m_curQuest = nullptr;
    curQuestCount = 0;
}
