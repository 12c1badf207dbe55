#pragma once

#include "engine/scene/component.h"
#include "engine/system/host.h"

/// The game's bridge to the host application of its distribution channel. It remembers the host's answers, and gives
/// those when there is no host, as on the desktop: then a video is on offer and rewarded at once. In test mode it gives
/// fixed answers and calls nothing.
class Constant : public Component {
public:
    /// The first bridge that was created.
    static inline Ref<Constant> instance;

    /// Whether this is the international edition. Unlike `getChannel` it logs nothing.
    static bool IsOverseas();

    int getStatus();
    bool getAdProj();
    /// Whether a rewarded video is on offer.
    bool getReward();
    std::string getChannel();
    /// The age rating, in years.
    int getAge();
    int getPlan();

    void exit();
    void moreGame();
    /// Shows the privacy policy.
    void clickYS();
    void clickAge();
    void changeState(int num);
    void showTip(const std::string& s);
    void wuchu();
    void openNativeIcon();
    void closeNativeIcon();
    /// Runs `call` once the video has been watched. Only the latest request is ever rewarded.
    void openVideo(std::function<void()> call);

private:
    FIELDS(isTest, nStatus, bAdProj, bReward, nPlan, sChannel, nAge)
    OPERATIONS(exit, moreGame, clickYS, clickAge, changeState, showTip, wuchu, openNativeIcon, closeNativeIcon)
    friend class RewardNode;

    void OnCreate() override;

    /// Null in test mode too.
    Host* LiveHost() const { return isTest ? nullptr : Host::Current(); }
    template <class T>
    T Ask(std::string_view method, T& cached, T testAnswer);
    void Tell(std::string_view method, const std::string& logLine, const Host::Value& argument = {});
    void TellUnlessTesting(const std::string& method);
    void GrantReward();

    bool isTest = true;
    int nStatus = 0;
    bool bAdProj = true;
    bool bReward = true;
    int nPlan = 0;
    std::string sChannel = "dorsan";
    int nAge = 8;
    std::function<void()> rewardEvent;
};

/// Receives the host's messages, in every scene.
class RewardNode : public Component {
public:
    void RewardSuccess();

private:
    OPERATIONS(RewardSuccess)

    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnFrame() override;
};
