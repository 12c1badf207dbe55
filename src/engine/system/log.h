#pragma once

#include "engine/scene/enums.h"
#include "engine/scene/event.h"

#include <string>

NAMED_ENUM(LogType, Error, Assert, Warning, Log, Exception)

namespace Log {

void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message);
/// Logs a line that the player must act on or know of. It reaches standard error even when echo is off, plainly.
void Notice(const std::string& message);
/// Logs the exception being handled, with its stack trace.
void CurrentException();

/// Raised for every line, with its message, its stack trace (exceptions only) and its type.
/// What a handler itself logs is not raised again.
Event<const std::string&, const std::string&, LogType>& MessageEvent();

/// Whether lines also go to standard error, as they do unless this turns it off. Exceptions always do.
void SetEcho(bool echo);

} // namespace Log

/// Runs some work. An exception that leaves it is logged, and the caller goes on.
template <class Work>
void Guarded(Work&& work)
{
    try {
        work();
    } catch (...) {
        Log::CurrentException();
    }
}
