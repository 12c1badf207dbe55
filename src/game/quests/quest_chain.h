#pragma once

#include "game/quests/quest_behaviour.h"

/// A quest with the target that a chain gives it.
struct QuestChainElem {
    Ref<QuestBehaviour> quest;
    int needProgress = 1;
    FIELDS(quest, needProgress)

    bool CanStart() const { return quest->CanStart(needProgress); }
};

/// Quests that lead to one goal. Each start runs one of them, and its end is reported as the chain's.
class QuestChainBehaviour : public Component, public IQuest {
public:
    bool IsForestQuest() const final { return isForestQC; }
    bool IsHouseQuest() const final { return isHouseQC; }
    QuestId Id() const final { return questChain.at(CurQuestInd()).quest->Id(); }
    QuestCategory Category() const final { return _category; }
    float ExpForQuest() const final { return CurQuest()->ExpForQuest(); }

    float CurProgress() const final;
    float NeedProgress() const final;
    float CurLocalProgress() const final { return curQuestElem ? CurQuest()->CurLocalProgress() : 0; }
    float NeedLocalProgress() const final { return curQuestElem ? CurQuest()->NeedLocalProgress() : 1; }
    /// Unlike `CurProgress`, this also counts what an element has beyond its target.
    float CurChainProgress() const;
    float NeedChainProgress() const { return NeedProgress(); }

    bool CanStart(int /*needProgress*/) const final { return IsChainValid(); }
    void StartQuest(Callback complete, Callback cancel, int curNeedProgress) final;
    bool IsRunning() const final { return curQuestElem && CurQuest()->IsRunning(); }
    void OnEvent(QuestEventType type, const QuestEventArgs& args) final;
    void Cancel() final;

    /// The quest that was started last, if any.
    Ref<QuestBehaviour> CurQuest() const { return curQuestElem ? curQuestElem->quest : nullptr; }
    int CurQuestInd() const { return curQuestElem ? static_cast<int>(curQuestElem - questChain.data()) : 0; }
    bool IsChainValid() const;

protected:
    /// Whether the goal is worth working towards now.
    virtual bool ChainValidTest() const { return questChain.back().quest->CanStart(ownTarget); }

private:
    FIELDS(isForestQC, isHouseQC, _category, questChain)

    void OnRead(const Node& data) override;
    const QuestChainElem* NextElement() const;

    bool isForestQC = false;
    bool isHouseQC = false;
    QuestCategory _category{};
    std::vector<QuestChainElem> questChain;
    const QuestChainElem* curQuestElem = nullptr;
};
