// Offers of rewarded videos that a channel's edition may put into its scenes. No shipped scene has them.

#include "engine/scene/reflection.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/widgets/button.h"
#include "game/core/services/constant.h"

/// An offer whose close button grows in only after a delay.
class RewardPanel : public Component {
    FIELDS(delay, growTime)

    void OnEnable() override { StartRoutine(ShowCloseButton()); }

    Routine ShowCloseButton()
    {
        const Ref<SceneObject> button = Object().FindChild("CloseBtn");
        button->SetActive(false);
        co_await RealSeconds(delay);
        button->SetActive(true);
        for (float time = 0; time < growTime; time += Time::RealDelta()) {
            button->SetLocalScale(time / growTime);
            co_await NextFrame();
        }
        button->SetLocalScale(1);
    }

    float delay = 2;
    float growTime = 0.3f;
};

/// Holds the reward panels of one screen orientation, and shows one at a time.
class RewardCanvas : public Component {
public:
    void Open(const std::string& panelName)
    {
        Hide();
        shown = Object().FindChild(panelName);
        if (shown && shown->GetComponent<RewardPanel>())
            shown->SetActive(true);
        else
            Log::Error("未找到指定对象，请添加后再试");
    }

private:
    FIELDS(stateAfterClosing)
    OPERATIONS(Close, GetReward, GetDoubleReward)

    void OnCreate() override
    {
        const auto panels = GetComponentsInChildren<RewardPanel>(Inactive::Include);
        if (panels.empty())
            Log::Error("未找到指定对象，无法初始化");
        for (const Ref<RewardPanel>& panel : panels)
            panel->Object().SetActive(false);
    }

    void Hide()
    {
        if (shown)
            shown->SetActive(false);
    }

    void Close()
    {
        Hide();
        Constant::instance->changeState(stateAfterClosing);
        Constant::instance->closeNativeIcon();
    }

    void GetReward() { CloseForVideo("Reward granted"); }
    void GetDoubleReward() { CloseForVideo("Double reward granted"); }

    void CloseForVideo(const char* logLine)
    {
        Close();
        Constant::instance->openVideo([logLine] { Log::Info(logLine); });
    }

    int stateAfterClosing = 0;
    Ref<SceneObject> shown;
};

/// Opens reward panels in every scene, on the canvas that suits the screen.
class RewardController : public Component {
    OPERATIONS(ChangeThePanelState)

    void OnCreate() override { Object().KeepAcrossScenes(); }

    void ChangeThePanelState(const std::string& panelName)
    {
        const bool isPortrait = Screen::Size().y > Screen::Size().x;
        const std::string name = isPortrait ? "RewardCanvas_Portrait" : "RewardCanvas_Landscape";
        const Ref<SceneObject> canvas = Object().FindChild(name);
        if (!canvas) {
            Log::Error("未找到指定 Canvas " + name);
            return;
        }
        canvas->SetActive(true);
        canvas->GetComponent<RewardCanvas>()->Open(panelName);
    }
};

/// An offer that goes away for half a minute once any of its buttons is pressed.
class GameReward : public Component {
    FIELDS(RewardProps)

    void OnCreate() override
    {
        for (const Ref<Button>& button : GetComponentsInChildren<Button>(Inactive::Include))
            button->ClickEvent.Subscribe(this, [this] { StartRoutine(HideForAWhile()); });
    }

    Routine HideForAWhile()
    {
        RewardProps->SetActive(false);
        co_await Seconds(30);
        RewardProps->SetActive(true);
    }

    Ref<SceneObject> RewardProps;
};

REGISTER_COMPONENT(RewardPanel, RewardCanvas, RewardController, GameReward)
