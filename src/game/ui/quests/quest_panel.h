#pragma once

#include "game/ui/tutorial/iuc_panel.h"
#include "game/ui/windows/bar.h"
#include "game/ui/windows/window.h"

class IQuest;
class QuestBehaviour;
class QuestChainBehaviour;
class QuestPanelOpenButton;
class QuestSpawner;

/// How a quest is presented. Its picture is the first of its help.
struct QuestUI {
    Ref<QuestBehaviour> questBeh;
    Oskren::LocaleString name;
    std::vector<InfoUnitChain> IUCList;
    FIELDS(questBeh, name, IUCList)

    Sprite Picture() const { return IUCList.empty() ? Sprite() : IUCList.front().sprite1; }
};

/// How a chain is presented.
struct QCUI {
    Ref<QuestChainBehaviour> questChainBeh;
    Oskren::LocaleString name;
    Sprite sprite;
    FIELDS(questChainBeh, name, sprite)
};

/// Shows the name, progress and reward of the current quest, and those of its chain.
class QuestPanel : public Component, public IInitializableUI {
public:
    void OnInitializeUI() override;

    /// For a chain, that of its running quest. Null when there is none.
    const QuestUI* EntryOf(IQuest& quest) const;
    const QuestUI* CurQuestUI() const { return curQuestUI; }
    const QCUI* CurQCUI() const { return curQCUI; }
    bool IsHaveQuest() const { return curQuestUI != nullptr; }
    bool IsHaveQC() const { return curQCUI != nullptr; }

private:
    FIELDS(questSpawner, tracker, questNameText, questImage, questProgressText, questProgressBar, rewardText,
           qcNameText, qcProgressBar, qcImage, questUI, qcUI, moveCloseInterval, curQuest, curQC, isQuestStarted)

    void OnFrame() override;
    void OnQuestStart(IQuest& quest);
    void OnQuestEvent();
    void OnQuestCancel() { SetQuestStarted(false); }
    void OnQuestComplete();
    void OnPanelChangeState() { moveCloseCooldown = 0; }
    void SetQuestStarted(bool value);
    void ShowNames() const;
    void UpdateProgress();
    void EmptyBars();

    Ref<QuestSpawner> questSpawner;
    Ref<QuestPanelOpenButton> openButton;
    /// The part that stays in sight while a quest runs, open or not.
    Ref<SceneObject> tracker;
    Ref<Text> questNameText, questProgressText, rewardText, qcNameText;
    Ref<Image> questImage, qcImage;
    Oskren::UI_Bar questProgressBar, qcProgressBar;
    std::vector<QuestUI> questUI;
    std::vector<QCUI> qcUI;
    /// The seconds of running after which the open panel closes.
    float moveCloseInterval = 3;
    float moveCloseCooldown = 0;
    Ref<QuestBehaviour> curQuest;
    Ref<QuestChainBehaviour> curQC;
    const QuestUI* curQuestUI = nullptr;
    const QCUI* curQCUI = nullptr;
    bool isQuestStarted = false;
};

/// Experience as a reward: "+40".
std::string RewardText(const IQuest& quest);
