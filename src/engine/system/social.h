#pragma once

#include "engine/scene/enums.h"
#include "engine/scene/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

NAMED_ENUM(SocialScreen, Achievements, Leaderboards)

/// The service that keeps the player's achievements and scores. Answers may come at once or in a later frame.
/// This base is the service of a platform that has none: it refuses everything.
class Social {
public:
    using Answer = std::function<void(bool success)>;

    // A service without screens of its own leaves it to the game to show one, and to announce an achievement.
    Event<SocialScreen> ShowEvent;
    Event<const std::string&> UnlockEvent;

    static Social& Get();
    /// The service stays until the game ends.
    static void Install(std::unique_ptr<Social> service);

    virtual ~Social() = default;

    virtual bool IsSignedIn() const { return false; }
    virtual void Authenticate(Answer answer) { answer(false); }
    virtual void ReportProgress(const std::string& /*achievement*/, double /*percent*/, Answer answer)
    {
        answer(false);
    }
    virtual void ReportScore(const std::string& /*leaderboard*/, std::int64_t /*score*/, Answer answer)
    {
        answer(false);
    }
    virtual void Show(SocialScreen /*screen*/) {}

    // The best that was ever reported, or 0.
    virtual double Progress(const std::string& /*achievement*/) const { return 0; }
    virtual std::int64_t Score(const std::string& /*leaderboard*/) const { return 0; }
};
