/*
 * Carries questions and commands from the game to the host application. Questions go through
 * `Ask`, which keeps the last usable answer in a field, and commands through `Tell`, which logs
 * and then calls the host if there is one. A reward takes the longer way: `openVideo` stores a
 * callback, and `GrantReward` runs it, either at once or when `RewardNode` hears from the host.
 */
#include "game/core/services/constant.h"

#include "engine/scene/reflection.h"
#include "engine/system/application.h"
#include "engine/system/input.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"

REGISTER_COMPONENT(Constant, RewardNode)

namespace {

std::string Spelled(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void Constant::OnCreate()
{
    Log::Info("Constant Start");
    // A later bridge does not replace the first, though the lines below still run for it.
    if (!instance)
        instance = this;
    // A channel given by the application overrides the one set in the field.
    if (!Application::Get().channel.empty())
        sChannel = Application::Get().channel;
    Preferences::Set("lang", "zh");
}

template <class T>
T Constant::Ask(std::string_view method, T& cached, T testAnswer)
{
    // The test answer is returned without touching `cached`. With the default fields, `getAge`
    // gives 18 in test mode, but 8 outside it when there is no host.
    if (isTest)
        return testAnswer;
    if (Host* host = Host::Current()) {
        const Host::Value answer = host->Call(method, {});
        // An answer of another type is ignored, and the earlier one stands.
        if (const T* value = std::get_if<T>(&answer))
            cached = *value;
    }
    return cached;
}

void Constant::Tell(std::string_view method, const std::string& logLine, const Host::Value& argument)
{
    // Logged even when no host is called, as in test mode.
    Log::Info(logLine);
    if (Host* host = LiveHost())
        host->Call(method, argument);
}

void Constant::TellUnlessTesting(const std::string& method)
{
    // Tested here as well, because `Tell` alone would still write the log line.
    if (!isTest)
        Tell(method, method);
}

bool Constant::IsOverseas()
{
    // False as long as no bridge exists, and in test mode, where the answer is `none`.
    return instance && instance->Ask<std::string>("getChannel", instance->sChannel, "none") == "overseas";
}

int Constant::getStatus()
{
    // Logs the remembered value before asking, so the line can differ from what is returned. The
    // other getters do the same.
    Log::Info("getStatus" + std::to_string(nStatus));
    return Ask("getStatus", nStatus, 0);
}

bool Constant::getAdProj()
{
    Log::Info("getAdProj" + Spelled(bAdProj));
    return Ask("getAdProj", bAdProj, false);
}

bool Constant::getReward()
{
    Log::Info("getReward：" + Spelled(bReward));
    return Ask("getReward", bReward, false);
}

std::string Constant::getChannel()
{
    Log::Info("getChannel：" + sChannel);
    return Ask<std::string>("getChannel", sChannel, "none");
}

int Constant::getAge()
{
    Log::Info("getAge：" + std::to_string(nAge));
    return Ask("getAge", nAge, 18);
}

int Constant::getPlan()
{
    Log::Info("getPlan" + std::to_string(nPlan));
    return Ask("getPlan", nPlan, 0);
}

void Constant::exit()
{
    Tell("exit", "exit");
    // In test mode `Tell` reaches no host, so the game closes itself.
    if (isTest)
        Application::Quit();
}

void Constant::moreGame()
{
    Tell("moreGame", "moreGame");
}

void Constant::clickYS()
{
    TellUnlessTesting("clickYS");
}

void Constant::clickAge()
{
    Tell("clickAge", "clickAge");
}

void Constant::changeState(int num)
{
    Tell("changeState", "changeState" + std::to_string(num), num);
}

void Constant::showTip(const std::string& s)
{
    if (!isTest)
        Tell("showTip", "showTip：" + s, s);
}

void Constant::wuchu()
{
    TellUnlessTesting("wuchu");
}

void Constant::openNativeIcon()
{
    TellUnlessTesting("openNativeIcon");
}

void Constant::closeNativeIcon()
{
    TellUnlessTesting("closeNativeIcon");
}

void Constant::openVideo(std::function<void()> call)
{
    // Stored before the host is called, so that a report arriving during that call finds the new
    // callback.
    rewardEvent = std::move(call);
    Tell("openVideo", "openVideo");
    if (!LiveHost())
        GrantReward();
}

void Constant::GrantReward()
{
    // A copy, since a reward may ask for the next video.
    if (const auto reward = rewardEvent)
        reward();
}

void RewardNode::RewardSuccess()
{
    Log::Info("RewardSuccess");
    // If no video was ever requested, the callback is empty and `GrantReward` does nothing.
    Constant::instance->GrantReward();
}

void RewardNode::OnFrame()
{
    if (Keys::WentDown("Delete"))
        Preferences::DeleteAll();
}
