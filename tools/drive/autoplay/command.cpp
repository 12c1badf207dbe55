// The driver's command that lets the game play itself.

#include "drive/autoplay/planner.h"
#include "drive/driver.h"
#include "engine/system/error.h"

#include <iostream>

namespace {

// Checks the milestone before the planner starts, so that a misspelt name fails at once and not
// after hours of play. Without a milestone, running out of time is the normal end and gives the
// summary; with one it is an error.
std::string Play(Driver& driver, const DriverCommand::Arguments& arguments, bool isDetailed)
{
    const std::string milestone = arguments.From(1);
    if (!milestone.empty() && !Autoplay::Diary::IsMilestone(milestone))
        throw Error("there is no such milestone");
    Autoplay::Planner planner(driver);
    Autoplay::Diary& diary = planner.GetDiary();
    diary.out = &std::cout;
    diary.isDetailed = isDetailed;
    if (!planner.PlayUntil(milestone, arguments.Number(0) * 3600) && !milestone.empty())
        throw Error("the time ran out. " + diary.Summary());
    return diary.Summary();
}

// The hours and up to three words of a milestone, as in "home sweet home".
constexpr size_t mostWords = 4;

const DriverCommand commands[] = {
    {"autoplay HOURS [MILESTONE]", 1, mostWords,
     [](Driver& driver, const DriverCommand::Arguments& arguments) { return Play(driver, arguments, false); }},
    {"autoplay-aloud HOURS [MILESTONE]", 1, mostWords,
     [](Driver& driver, const DriverCommand::Arguments& arguments) { return Play(driver, arguments, true); }},
};

} // namespace
