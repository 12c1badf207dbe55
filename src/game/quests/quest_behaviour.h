#pragma once

#include "engine/scene/component.h"
#include "game/quests/quest.h"

/// The base of every single quest. With local progress on, each run asks for a random slice of the whole target.
class QuestBehaviour : public Component, public IQuest {
public:
    bool IsForestQuest() const final { return isForestQuest; }
    bool IsHouseQuest() const final { return isHouseQuest; }
    QuestId Id() const final { return id; }
    QuestCategory Category() const final { return category; }
    float ExpForQuest() const final { return _expForQuest; }
    bool UseLocalProgress() const { return _useLocalProgress; }

    float CurProgress() const override;
    float NeedProgress() const final { return _needProgress; }
    float CurLocalProgress() const final { return _useLocalProgress ? _curLocalProgress : CurProgress(); }
    float NeedLocalProgress() const final { return _useLocalProgress ? _needLocalProgress : _needProgress; }

    void StartQuest(Callback complete, Callback cancel, int curNeedProgress) final;
    bool IsRunning() const final { return QuestCompleteCallback != nullptr; }
    void OnEvent(QuestEventType type, const QuestEventArgs& args) final;
    void Cancel() final;

protected:
    explicit QuestBehaviour(QuestId questId)
        : id(questId)
    {
    }

    /// A run begins. Its progress is 0.
    virtual void StartQuest() {}
    virtual void EventProcessing(QuestEventType type, const QuestEventArgs& args) = 0;
    virtual void CancelProcessing() {}
    virtual void CompleteProcessing() {}

    virtual void SetCurProgress(float value) { _curProgress = value; }
    void SetCurLocalProgress(float value);
    void SetNeedProgress(float value) { _needProgress = value; }
    /// What `CanStart` is being asked about.
    float Asked(int needProgress) const;

    /// Completes the run if it has reached its target. Nothing else does.
    void UpdateProgress();
    // Each changes the progress and updates it.
    void Reach(float progress);
    void Advance(float amount) { Reach(CurProgress() + amount); }
    void Finish() { Reach(_needProgress); }

private:
    FIELDS(isForestQuest, isHouseQuest, category, id, _curProgress, _needProgress, _expForQuest, _useLocalProgress,
           localProgressStartVal, localProgressEndVal, _curLocalProgress, _needLocalProgress, isCompleted)

    float DrawSlice() const;

    bool isForestQuest = true;
    bool isHouseQuest = true;
    QuestCategory category{};
    QuestId id;
    float _curProgress = 0;
    float _needProgress = 1;
    float _expForQuest = 100;
    bool _useLocalProgress = false;
    float localProgressStartVal = 0;
    float localProgressEndVal = 0;
    float _curLocalProgress = 0;
    float _needLocalProgress = 0;
    Callback QuestCompleteCallback;
    Callback QuestCancelCallback;
    bool isCompleted = false;
};

/// A quest that is done by one event.
class DeedQuest : public QuestBehaviour {
protected:
    DeedQuest(QuestId questId, QuestEventType event)
        : QuestBehaviour(questId)
        , deed(event)
    {
    }

    /// Whether this event, which is of the right type, is the one.
    virtual bool Counts(const QuestEventArgs& /*args*/) const { return true; }

private:
    void EventProcessing(QuestEventType type, const QuestEventArgs& args) final;

    QuestEventType deed;
};
