/*
 * Presents a list of quests as one. StartQuest picks an element, remembers it in curQuestElem and
 * hands it the caller's callbacks, so that its end is the chain's end. Progress is summed over the
 * elements, and before the first start it reads as 0 out of 1. Events go to every element, also to
 * those not running.
 */
#include "game/quests/quest_chain.h"

#include "engine/scene/random.h"
#include "engine/scene/reflection.h"

#include <algorithm>

REGISTER_COMPONENT(QuestChainBehaviour)

void QuestChainBehaviour::OnRead(const Node& data)
{
    if (questChain.empty())
        data.Fail("a chain needs at least one quest");
}

float QuestChainBehaviour::CurProgress() const
{
    float sum = 0;
    // Capped per element, so a surplus cannot make up for a lack elsewhere: 7 of 3 and 1 of 5 give
    // 4, where CurChainProgress gives 8.
    for (const QuestChainElem& element : questChain)
        sum += Clamp(element.quest->CurProgress(), 0.0f, static_cast<float>(element.needProgress));
    return curQuestElem ? sum : 0;
}

float QuestChainBehaviour::CurChainProgress() const
{
    float sum = 0;
    for (const QuestChainElem& element : questChain)
        sum += element.quest->CurProgress();
    return curQuestElem ? sum : 0;
}

float QuestChainBehaviour::NeedProgress() const
{
    int sum = 0;
    for (const QuestChainElem& element : questChain)
        sum += element.needProgress;
    return curQuestElem ? static_cast<float>(sum) : 1;
}

bool QuestChainBehaviour::IsChainValid() const
{
    return std::ranges::any_of(questChain, &QuestChainElem::CanStart) && ChainValidTest();
}

void QuestChainBehaviour::StartQuest(Callback complete, Callback cancel, int /*curNeedProgress*/)
{
    const QuestChainElem* next = NextElement();
    // Neither callback is kept or called in this case, so CanStart has to be asked first.
    if (!next)
        return;
    // Set before the start, since a run whose target is already met completes inside it, and the
    // callback may then ask the chain for its current quest.
    curQuestElem = next;
    next->quest->StartQuest(std::move(complete), std::move(cancel), next->needProgress);
}

// Quests that come in slices take turns at random, and the others follow in order.
const QuestChainElem* QuestChainBehaviour::NextElement() const
{
    std::vector<const QuestChainElem*> localQuests;
    for (const QuestChainElem& element : questChain) {
        if (element.quest->UseLocalProgress() && element.CanStart())
            localQuests.push_back(&element);
    }
    if (!localQuests.empty())
        return Random::Pick(localQuests);
    const auto first = std::ranges::find_if(questChain, &QuestChainElem::CanStart);
    return first == questChain.end() ? nullptr : &*first;
}

void QuestChainBehaviour::OnEvent(QuestEventType type, const QuestEventArgs& args)
{
    for (const QuestChainElem& element : questChain)
        element.quest->OnEvent(type, args);
}

void QuestChainBehaviour::Cancel()
{
    if (curQuestElem)
        curQuestElem->quest->Cancel();
}
