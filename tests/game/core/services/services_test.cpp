/*
 * Checks how the game deals with two services around it: the host, which is asked by method name
 * and replies later with a message, and the social service, which signs the player in and stores
 * results. A test that has to choose the moment of an answer installs its own implementation, lets
 * the game ask, and then sends the reply by hand.
 */
#include "engine/system/social.h"
#include "game/core/services/constant.h"
#include "game/core/services/gp_init.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

namespace {

/// Answers only the questions of the channel and the age, and leaves any reply to the test.
struct ScriptedHost : Host {
    Value Call(std::string_view method, const Value& /*argument*/) override
    {
        // The names are kept in the order of the calls, so a test can also prove that the host was
        // not asked at all.
        calls.emplace_back(method);
        if (method == "getChannel")
            return "kelt";
        // An empty value stands for no immediate answer, which is why a video is not rewarded by
        // the call itself.
        return method == "getAge" ? Value(16) : Value();
    }

    std::vector<std::string> calls;
};

ScriptedHost& InstallScriptedHost()
{
    // Ownership passes to Host, so the returned reference holds only while this host stays
    // installed.
    Host::Install(std::make_unique<ScriptedHost>());
    return static_cast<ScriptedHost&>(*Host::Current());
}

TEST(HostBridge, OnlyTheLatestVideoIsRewardedAndOnlyWhenTheHostSaysSo)
{
    ShippedGame game("LoadScene");
    InstallScriptedHost();
    std::string rewards;
    Constant::instance->openVideo([&] { rewards += "first"; });
    // The second request replaces the callback of the first, so the single reply further down must
    // yield "second" and not "firstsecond".
    Constant::instance->openVideo([&] { rewards += "second"; });
    game.Wait(1);
    EXPECT_EQ(rewards, "");
    Host::Reply("HostBridge", "RewardSuccess");
    EXPECT_EQ(rewards, "second");
}

TEST(HostBridge, AnswersByItselfInTestModeAndOnTheDesktop)
{
    // The first row runs a bare Constant in place of HostBridge, and its fixed answers win even
    // though a host is installed.
    const struct {
        bool isTest, hasHost;
        const char* channel;
        int age;
        bool offersVideo, rewardsAtOnce, quits;
    } cases[] = {
        {true, true, "none", 18, false, true, true},
        {false, false, "dorsan", 8, true, true, false}, // a desktop build, started with --channel dorsan
        {false, true, "kelt", 16, true, false, false},
    };
    for (const auto& [isTest, hasHost, channel, age, offersVideo, rewardsAtOnce, quits] : cases) {
        SCOPED_TRACE(channel);
        TestGame game(isTest ? "Bridge: { Constant: {} }" : "Bridge: HostBridge");
        game.options.channel = "dorsan";
        // The channel option is set before this restart so that the game starts with it; the host
        // is installed afterwards.
        game.Restart();
        const ScriptedHost* host = hasHost ? &InstallScriptedHost() : nullptr;
        bool isRewarded = false;
        Constant::instance->openVideo([&] { isRewarded = true; });
        EXPECT_EQ(isRewarded, rewardsAtOnce);
        EXPECT_EQ(Constant::instance->getChannel(), channel);
        EXPECT_EQ(Constant::instance->getAge(), age);
        EXPECT_EQ(Constant::instance->getReward(), offersVideo);
        if (host) {
            // In test mode the host must hear nothing; otherwise at least one of the questions
            // above must have reached it.
            EXPECT_EQ(host->calls.empty(), isTest);
        }
        game.Run("call Constant.exit\nwait 0.1");
        EXPECT_EQ(game.IsRunning(), !quits);
    }
}

TEST(SignIn, ALateRefusalStillEndsTheAttempt)
{
    // Static because a member function of a local class cannot use the automatic variables of the
    // function around it.
    static Social::Answer pending;
    struct SlowSocial : Social {
        void Authenticate(Answer answer) override { pending = std::move(answer); }
    };
    TestGame game(withManagers);
    // The hook puts the slow service in place before the game starts, so the sign-in at start-up
    // already goes through it.
    game.options.beforeStart = [] { Social::Install(std::make_unique<SlowSocial>()); };
    game.Restart();

    EXPECT_FALSE(game.The<GPInit>().IsAuthEnd());
    pending(false);
    EXPECT_TRUE(game.The<GPInit>().IsAuthEnd());
    EXPECT_FALSE(game.The<GPInit>().IsAuthenticated());
    EXPECT_EQ(game.CountLogged("AUTH False"), 1);
}

TEST(SignIn, TheLocalPlayerKeepsTheBestResultsAcrossRestarts)
{
    TestGame game(withManagers);
    const auto accepted = [](bool success) { EXPECT_TRUE(success); };
    Social::Get().ReportProgress("old timer", 62.5, accepted);
    // A lower report is accepted but must not replace 62.5.
    Social::Get().ReportProgress("old timer", 10, accepted);
    // Progress is capped, so 300 is read back as 100.
    Social::Get().ReportProgress("squaddie", 300, accepted);
    // Too large for 32 bits, so a score narrowed anywhere on its way to storage would come back
    // changed.
    Social::Get().ReportScore("level", 9'000'000'000, accepted);
    game.Restart();
    EXPECT_EQ(Social::Get().Progress("old timer"), 62.5);
    EXPECT_EQ(Social::Get().Progress("squaddie"), 100);
    EXPECT_EQ(Social::Get().Score("level"), 9'000'000'000);
}

} // namespace
