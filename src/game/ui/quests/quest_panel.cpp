/*
 * Follows the quest spawner's events and turns the current quest into names, pictures, a reward
 * and two progress bars. A quest start stores the quest, its chain and their entries, and later
 * progress events and language changes redraw from that stored state. The end of a quest only
 * clears isQuestStarted and hides the tracker, while the stored quest remains, so handlers have to
 * check the flag. Each frame also counts how long the player has been moving with the panel open,
 * and closes it after moveCloseInterval.
 */
#include "game/ui/quests/quest_panel.h"

#include "engine/animation/frame_animation.h"
#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/input.h"
#include "game/quests/quest_chain.h"
#include "game/quests/quest_spawner.h"
#include "game/ui/quests/quest_buttons.h"

#include <fmt/format.h>

#include <algorithm>

REGISTER_COMPONENT(QuestPanel)

namespace {

constexpr float barSeconds = 0.5f;

// Compares by identity and returns a pointer into the vector, which holds only as long as the
// vector is not resized. The panel keeps such pointers in curQuestUI and curQCUI.
template <class Entry, class Quest>
const Entry* Find(const std::vector<Entry>& entries, Ref<Quest> Entry::*member, const Ref<Quest>& quest)
{
    const auto found =
        std::ranges::find_if(entries, [&](const Entry& each) { return (each.*member).Get() == quest.Get(); });
    return found == entries.end() ? nullptr : &*found;
}

// A chain gives the quest it is currently on, and a single quest gives itself. The result is null
// for an IQuest of neither type.
Ref<QuestBehaviour> SingleQuestOf(IQuest& quest)
{
    const auto* chain = dynamic_cast<QuestChainBehaviour*>(&quest);
    return chain ? chain->CurQuest().Get() : dynamic_cast<QuestBehaviour*>(&quest);
}

void Move(Oskren::UI_Bar& bar, float progress, float target)
{
    // Progress 3 of 12 moves the bar to 0.25, and 15 of 12 stops at 1. A target of 0 counts as
    // full, which also avoids dividing by zero.
    bar.SetValueSlowlyBackground(target > 0 ? Clamp01(progress / target) : 1, {}, barSeconds);
}

} // namespace

std::string RewardText(const IQuest& quest)
{
    return fmt::format("+{}", quest.ExpForQuest());
}

const QuestUI* QuestPanel::EntryOf(IQuest& quest) const
{
    return Find(questUI, &QuestUI::questBeh, SingleQuestOf(quest));
}

void QuestPanel::OnInitializeUI()
{
    openButton = GetComponentInChildren<QuestPanelOpenButton>(Inactive::Include);
    openButton->PanelChangeStateEvent.Subscribe(this, &QuestPanel::OnPanelChangeState);
    Oskren::LocaleString::SubscribeForChangeLanguage(this, &QuestPanel::ShowNames);
    // The empty state is set before the quest handlers are attached, so a start reported during
    // binding would not be wiped out.
    EmptyBars();
    SetQuestStarted(false);

    questSpawner->BindToQuest(this, &QuestPanel::OnQuestStart);
    questSpawner->QuestCancelEvent.Subscribe(this, &QuestPanel::OnQuestCancel);
    questSpawner->QuestEvent.Subscribe(this, &QuestPanel::OnQuestEvent);
    questSpawner->QuestCompleteEvent.Subscribe(this, &QuestPanel::OnQuestComplete);
}

void QuestPanel::OnFrame()
{
    const bool isRunningWithIt = openButton && openButton->isOpened && Oskren::Input::VertAxis() != 0;
    // One frame without vertical input starts the count again, so only unbroken movement closes
    // the panel.
    moveCloseCooldown = isRunningWithIt ? moveCloseCooldown + Time::Delta() : 0;
    if (isRunningWithIt && moveCloseCooldown >= moveCloseInterval)
        openButton->ChangePanelState();
}

void QuestPanel::OnQuestStart(IQuest& quest)
{
    SetQuestStarted(quest.IsRunning());
    curQC = dynamic_cast<QuestChainBehaviour*>(&quest);
    curQuest = SingleQuestOf(quest);
    curQCUI = curQC ? Find(qcUI, &QCUI::questChainBeh, curQC) : nullptr;
    if (curQuest) {
        curQuestUI = EntryOf(quest);
        rewardText->SetText(RewardText(*curQuest));
    }
    if (curQuestUI)
        questImage->sprite = curQuestUI->Picture();
    if (curQCUI)
        qcImage->sprite = curQCUI->sprite;
    ShowNames();
    UpdateProgress();
}

void QuestPanel::OnQuestEvent()
{
    // curQuest outlives its quest, so without this check a late event would fill the emptied bars
    // again.
    if (isQuestStarted)
        UpdateProgress();
}

void QuestPanel::OnQuestComplete()
{
    SetQuestStarted(false);
    EmptyBars();
}

void QuestPanel::SetQuestStarted(bool value)
{
    isQuestStarted = value;
    moveCloseCooldown = 0;
    tracker->SetActive(value);
}

// Also runs on a language change, which can come before the first quest, hence the null checks.
void QuestPanel::ShowNames() const
{
    if (curQuestUI)
        questNameText->SetText(curQuestUI->name.Value());
    if (curQCUI)
        qcNameText->SetText(curQCUI->name.Value());
}

void QuestPanel::UpdateProgress()
{
    if (curQuest) {
        const float progress = curQuest->CurLocalProgress(), target = curQuest->NeedLocalProgress();
        // Up to seven significant digits without trailing zeros: 2.5 of 10 reads "2.5 / 10".
        questProgressText->SetText(fmt::format("{:.7g} / {:.7g}", progress, target));
        Move(questProgressBar, progress, target);
    } else {
        questProgressBar.SetValueInstant(0);
    }
    if (curQC)
        Move(qcProgressBar, curQC->CurProgress(), curQC->NeedProgress());
}

void QuestPanel::EmptyBars()
{
    for (Oskren::UI_Bar* bar : {&questProgressBar, &qcProgressBar}) {
        // A slow move may still be under way and would otherwise carry on over the 0 set next.
        bar->BreakAllActions();
        bar->SetValueInstant(0);
    }
}
