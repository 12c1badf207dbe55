#pragma once

#include "engine/system/social.h"

#include <map>

/// Signs in a local player, and keeps the best progress and scores in a file in the user's folder.
class LocalSocial : public Social {
public:
    bool IsSignedIn() const override { return isSignedIn; }
    void Authenticate(Answer answer) override;
    void ReportProgress(const std::string& achievement, double percent, Answer answer) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer) override;
    void Show(SocialScreen screen) override { ShowEvent.Raise(screen); }
    double Progress(const std::string& achievement) const override;
    std::int64_t Score(const std::string& leaderboard) const override;

private:
    void Read();
    bool Write() const;
    template <class Number>
    bool KeepBest(std::map<std::string, Number>& records, const std::string& id, Number value);

    bool isSignedIn = false;
    std::map<std::string, double> progress;
    std::map<std::string, std::int64_t> scores;
};
