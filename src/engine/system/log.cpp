/*
 * Every line goes through one function, which prints it to standard error and then raises it to
 * the handlers. The echo setting, the event and the guard against recursion share one process-wide
 * state.
 */
#include "engine/system/log.h"

#include "engine/scene/process_state.h"
#include "engine/system/error.h"

#include <fmt/format.h>

#include <utility>

namespace {

struct LogState {
    Event<const std::string&, const std::string&, LogType> messageEvent;
    bool echo = true;
    bool isRaising = false;
};

ProcessWide<LogState> state;

void Write(LogType type, const std::string& message, const std::string& trace = {})
{
    if (state->echo || type == LogType::Exception)
        std::fputs(fmt::format("[{}] {}\n{}", NameOf(type), message, trace).c_str(), stderr);
    // A handler that logs comes back here. Its line is printed above but goes no further, or
    // handler and log would call each other without end.
    if (std::exchange(state->isRaising, true))
        return;
    state->messageEvent.Raise(message, trace, type);
    state->isRaising = false;
}

} // namespace

void Log::Info(const std::string& message)
{
    Write(LogType::Log, message);
}

void Log::Warning(const std::string& message)
{
    Write(LogType::Warning, message);
}

void Log::Error(const std::string& message)
{
    Write(LogType::Error, message);
}

void Log::Notice(const std::string& message)
{
    // With echo on, `Write` prints the line, and printing it here as well would show it twice.
    if (!state->echo)
        std::fputs((message + '\n').c_str(), stderr);
    Write(LogType::Log, message);
}

void Log::CurrentException()
{
    // Rethrowing recovers the exception's type. That needs an exception in flight: a bare `throw`
    // outside a handler ends the program.
    try {
        throw;
    } catch (const ::Error& error) {
        Write(LogType::Exception, error.what(), error.trace.Text());
    } catch (const std::exception& error) {
        Write(LogType::Exception, ReadableName(typeid(error)) + ": " + error.what(), StackTrace().Text());
    } catch (...) {
        Write(LogType::Exception, "an exception of unknown type", StackTrace().Text());
    }
}

Event<const std::string&, const std::string&, LogType>& Log::MessageEvent()
{
    return state->messageEvent;
}

void Log::SetEcho(bool echo)
{
    state->echo = echo;
}
