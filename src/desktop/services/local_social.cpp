/*
 * Keeps the highest value reported for each id in memory, and rewrites the whole file whenever one
 * rises. Reports are refused until Authenticate has read the file, so records not yet loaded are
 * not overwritten; having no file counts as read. Progress and scores share KeepBest, which undoes
 * a rise that could not be saved.
 */
#include "desktop/services/local_social.h"

#include "engine/system/files.h"
#include "engine/system/log.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace {

// The file holds a line for each achievement and leaderboard, a few dozen in all: a few kilobytes.
constexpr size_t maxFileSize = 1 << 16;

std::string FilePath()
{
    return Files::UserFolder() + "social.txt";
}

// An unknown id counts as 0 and is not added to the map.
template <class Number>
Number RecordOf(const std::map<std::string, Number>& records, const std::string& id)
{
    const auto found = records.find(id);
    return found == records.end() ? 0 : found->second;
}

} // namespace

void LocalSocial::Authenticate(Answer answer)
{
    try {
        Read();
        isSignedIn = true;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
    answer(isSignedIn);
}

template <class Number>
bool LocalSocial::KeepBest(std::map<std::string, Number>& records, const std::string& id, Number value)
{
    if (!isSignedIn)
        return false;
    const Number best = RecordOf(records, id);
    // A value that is no better counts as success without a write. Put this way round, the test
    // also turns away a NaN.
    if (!(value > best))
        return true;
    records[id] = value;
    if (Write())
        return true;
    records[id] = best;
    return false;
}

void LocalSocial::ReportProgress(const std::string& achievement, double percent, Answer answer)
{
    // Taken before the report, so that the event is raised only on the step up to 100. Going from
    // 60 to 120 stores 100 and raises it; reporting 100 again does not, nor does a failed save.
    const bool wasLocked = Progress(achievement) < 100;
    answer(KeepBest(progress, achievement, std::min(percent, 100.0)));
    if (wasLocked && Progress(achievement) >= 100)
        UnlockEvent.Raise(achievement);
}

void LocalSocial::ReportScore(const std::string& leaderboard, std::int64_t score, Answer answer)
{
    answer(KeepBest(scores, leaderboard, score));
}

double LocalSocial::Progress(const std::string& achievement) const
{
    return RecordOf(progress, achievement);
}

std::int64_t LocalSocial::Score(const std::string& leaderboard) const
{
    return RecordOf(scores, leaderboard);
}

void LocalSocial::Read()
{
    if (!Files::Exists(FilePath()))
        return;
    std::istringstream lines(Files::Read(FilePath(), maxFileSize));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind, id;
        // Quoting here and in Write keeps an id with spaces in one piece. Lines of any other kind
        // are passed over.
        words >> kind >> std::quoted(id);
        if (kind == "progress")
            words >> progress[id];
        else if (kind == "score")
            words >> scores[id];
    }
}

bool LocalSocial::Write() const
{
    std::ostringstream text;
    for (const auto& [id, percent] : progress)
        text << "progress " << std::quoted(id) << ' ' << percent << '\n';
    for (const auto& [id, score] : scores)
        text << "score " << std::quoted(id) << ' ' << score << '\n';
    try {
        Files::WriteWhole(FilePath(), text.str());
        return true;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
}
