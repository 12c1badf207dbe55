#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Autoplay {

/// The record of a game: when each milestone fell, where the time went, and what went wrong.
class Diary {
public:
    /// Entries are written here as they are made.
    std::ostream* out = nullptr;
    /// Also writes a line for every errand.
    bool isDetailed = false;

    /// Game seconds, over all the starts of the game.
    double Played() const { return played; }
    /// Books the time that an errand took, and notes the milestones that it reached.
    void Record(const std::string& errand, double seconds);
    /// Something that a person would have found annoying: a death, a dead button, a place to get stuck in.
    /// Throws when they come so thick that a person would stop playing.
    void Mishap(const std::string& kind, const std::string& detail);

    /// In game seconds; none while the milestone stands.
    std::optional<double> When(const std::string& milestone) const;
    std::string Summary() const;

    static bool IsMilestone(const std::string& name);

private:
    struct Total {
        int count = 0;
        double seconds = 0;
    };

    void Write(const std::string& entry) const;

    double played = 0;
    std::map<std::string, double> reached;
    std::map<std::string, Total> errands;
    std::map<std::string, int> mishaps;
    std::vector<double> recentMishaps;
};

} // namespace Autoplay
