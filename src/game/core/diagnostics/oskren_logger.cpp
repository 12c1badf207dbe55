/*
 * Collects messages as text until the first exception, then writes them out and tells subscribers.
 * LogLast.txt is written at the exception and again on quitting, while an exception also gets a
 * file named after its moment. Later messages are dropped, so the log ends with the exception.
 */
#include "game/core/diagnostics/oskren_logger.h"

#include "engine/scene/reflection.h"
#include "engine/system/files.h"

#include <cmath>
#include <ctime>
#include <fmt/core.h>

REGISTER_COMPONENT(OskrenLogger)

namespace {

constexpr const char* lastLog = "LogLast.txt";

std::tm LocalTime()
{
    const std::time_t now = Time::Calendar();
    return *std::localtime(&now);
}

} // namespace

std::string TimeOfDay()
{
    const std::tm now = LocalTime();
    // The fraction is cut to seven digits: 0.25 becomes 2500000.
    const auto fraction = static_cast<int>(std::fmod(Time::RealNow(), 1) * 1e7);
    return fmt::format("{:02}:{:02}:{:02}.{:07}", now.tm_hour, now.tm_min, now.tm_sec, fraction);
}

void OskrenLogger::OnCreate()
{
    Log::MessageEvent().Subscribe(this, &OskrenLogger::HandleLog);
}

void OskrenLogger::OnApplicationQuit()
{
    Log::MessageEvent().Unsubscribe(this);
    WriteTo(lastLog);
}

void OskrenLogger::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type)
{
    if (isExceptionHangled)
        return;
    logSB += fmt::format("{}\n{}\n{}\n{}\n\n", NameOf(type), TimeOfDay(), logString, stackTrace);
    if (type != LogType::Exception)
        return;
    HandleException();
    // Set before the event, so that anything a subscriber logs is ignored here and cannot raise it
    // again.
    isExceptionHangled = true;
    exceptionInfo = fmt::format("{0} \n {1}", logString, stackTrace);
    ExceptionEvent.Raise(exceptionInfo);
}

void OskrenLogger::HandleException() const
{
    const std::tm now = LocalTime();
    WriteTo(lastLog);
    // tm_mon counts from 0 and tm_year from 1900.
    WriteTo(fmt::format("LogException {0}.{1}.{2} {3}_{4}_{5}.txt", now.tm_hour, now.tm_min, now.tm_sec, now.tm_mday,
                        now.tm_mon + 1, now.tm_year + 1900));
}

void OskrenLogger::WriteTo(const std::string& fileName) const
{
    try {
        Files::WriteWhole(Files::UserFolder() + fileName, logSB);
    } catch (const std::exception&) {
        // There is nowhere left to report that the log could not be written.
    }
}
