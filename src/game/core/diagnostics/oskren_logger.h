#pragma once

#include "engine/scene/component.h"
#include "engine/system/log.h"

/// Keeps the whole log in memory, and writes it to the user's folder at the first exception and when the game quits.
class OskrenLogger : public Component {
public:
    /// Raised for the first exception only, with its message and stack trace.
    Event<const std::string&> ExceptionEvent;

    /// What that event told; empty while there has been no exception.
    const std::string& ExceptionInfo() const { return exceptionInfo; }

private:
    FIELDS(isExceptionHangled)

    void OnCreate() override;
    void OnApplicationQuit() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    void HandleException() const;
    void WriteTo(const std::string& fileName) const;

    std::string logSB;
    std::string exceptionInfo;
    bool isExceptionHangled = false;
};

/// The local time as "hh:mm:ss.fffffff".
std::string TimeOfDay();
