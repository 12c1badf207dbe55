/*
 * Carries a single quest through one run. StartQuest fixes the target, stores the callbacks and
 * zeroes the run's progress; events then go to the subclass, whose changes end in UpdateProgress,
 * which closes the run once the target is met. A complete callback that is set is also the mark of
 * a running quest, so both completing and cancelling clear it.
 */
#include "game/quests/quest_behaviour.h"

#include "engine/scene/random.h"

#include <algorithm>

float QuestBehaviour::CurProgress() const
{
    return std::min(_curProgress, _needProgress);
}

void QuestBehaviour::SetCurLocalProgress(float value)
{
    if (!_useLocalProgress)
        SetCurProgress(value);
    _curLocalProgress = value;
}

float QuestBehaviour::Asked(int needProgress) const
{
    return needProgress == ownTarget ? _needProgress : static_cast<float>(needProgress);
}

void QuestBehaviour::StartQuest(Callback complete, Callback cancel, int curNeedProgress)
{
    _needProgress = Asked(curNeedProgress);
    if (_useLocalProgress)
        _needLocalProgress = DrawSlice();
    QuestCompleteCallback = std::move(complete);
    QuestCancelCallback = std::move(cancel);
    isCompleted = false;
    SetCurLocalProgress(0);
    StartQuest();
}

float QuestBehaviour::DrawSlice() const
{
    const int drawn = Random::Range(static_cast<int>(localProgressStartVal), static_cast<int>(localProgressEndVal + 1));
    // A draw of 1 or more is capped at what is left: target 10, progress 8 and a draw of 5 give 2.
    // A lower draw becomes 1.
    return drawn < 1 ? 1 : std::min(static_cast<float>(drawn), _needProgress - CurProgress());
}

void QuestBehaviour::OnEvent(QuestEventType type, const QuestEventArgs& args)
{
    if (!isCompleted)
        EventProcessing(type, args);
}

void QuestBehaviour::Cancel()
{
    // A chain goes on passing events to this quest, which must not then be rewarded in place of the running one.
    QuestCompleteCallback = nullptr;
    CancelProcessing();
    if (QuestCancelCallback)
        QuestCancelCallback();
}

void QuestBehaviour::Reach(float progress)
{
    SetCurProgress(progress);
    UpdateProgress();
}

void QuestBehaviour::UpdateProgress()
{
    if (ProgressChangeEvent)
        ProgressChangeEvent();
    if (CurLocalProgress() < NeedLocalProgress())
        return;
    isCompleted = true;
    QuestCancelCallback = nullptr;
    // Taken out before the call, so the end is reported once and IsRunning is already false inside
    // the callback.
    if (const Callback complete = std::exchange(QuestCompleteCallback, nullptr))
        complete();
    CompleteProcessing();
}

void DeedQuest::EventProcessing(QuestEventType type, const QuestEventArgs& args)
{
    if (type == deed && Counts(args))
        Finish();
}
