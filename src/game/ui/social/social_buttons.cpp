/*
 * Opens social service screens from buttons, signing the player in first where needed. A button's
 * operation passes a plain function to WhenSignedIn, which runs it at once or hands it to the
 * sign-in as a callback. The leaderboard button also reports two scores before its screen opens.
 */
#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "engine/system/social.h"
#include "game/core/managers.h"
#include "game/core/services/gp_init.h"
#include "game/core/services/service_manager.h"
#include "game/player/player_manager.h"
#include "game/ui/audio/background_sound.h"

/// A button for something that needs the social service, to which it signs in first if it must.
class SocialButton : public Component {
protected:
    void WhenSignedIn(void (*action)())
    {
        PlayClick(UISound);
        // Signed-in state is tested when this runs, so an attempt that leaves the player signed
        // out opens nothing. It captures the function pointer and not the button, so a late
        // callback does not depend on the button.
        const auto act = [action] {
            if (Social::Get().IsSignedIn())
                action();
        };
        if (gpInit->IsAuthenticated())
            act();
        else
            gpInit->Authenticate(act);
    }

private:
    Ref<GPInit> gpInit;
    Ref<BackgroundSound> UISound;
    FIELDS(gpInit, UISound)
};

/// Opens the achievements.
class AchievementsButton : public SocialButton {
    static void ShowUI() { Social::Get().Show(SocialScreen::Achievements); }

    void Achievements() { WhenSignedIn(&ShowUI); }

    OPERATIONS(Achievements)
};

/// Sends the two scores and opens the leaderboards.
class LeaderboardButton : public SocialButton {
    static void Report(const std::string& leaderboard, std::int64_t score)
    {
        // The name is copied into the callback, which may run after this call has returned.
        Social::Get().ReportScore(leaderboard, score, [leaderboard](bool success) {
            Log::Info(leaderboard + " report succes: " + (success ? "True" : "False"));
        });
    }

    static void ReportProgress()
    {
        Report("leaderboard_collected_resources", Managers::service->storageResBrought);
        Report("leaderboard_level", Managers::player->levelingData.curLevel);
        Social::Get().Show(SocialScreen::Leaderboards);
    }

    void LeaderBoard() { WhenSignedIn(&ReportProgress); }

    OPERATIONS(LeaderBoard)
};

REGISTER_COMPONENT(AchievementsButton, LeaderboardButton)
