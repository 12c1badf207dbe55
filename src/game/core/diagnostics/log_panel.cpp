/*
 * Turns log messages into text on the screen. Each message that passes the filter replaces the
 * preview's heading and joins a queue of rows, from which the whole console text is built again.
 * The two buttons share one switch, which shows either the console or the button that opens it.
 */
#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/diagnostics/oskren_logger.h"

#include <deque>
#include <fmt/format.h>

/// A console on the screen with the latest lines of the log, for devices without a terminal.
class LogPanel : public Component {
    FIELDS(maxRows, logText, logPreviewText)

    void OnCreate() override { Log::MessageEvent().Subscribe(this, &LogPanel::HandleLog); }

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type)
    {
        if (type == LogType::Assert || type == LogType::Warning)
            return;
        const std::string heading = fmt::format("{} [{}]", NameOf(type), TimeOfDay());
        logPreviewText->SetText(heading);
        if (!logRows.empty() && std::ssize(logRows) + 1 >= maxRows)
            logRows.pop_front();
        // A plain message ends in a space, while the other types that get here add a bar and the
        // stack trace.
        logRows.push_back(heading + " " + logString + (type == LogType::Log ? " " : " | " + stackTrace) + "\n");
        // No separator is needed, as each row brings its own line break.
        logText->SetText(fmt::to_string(fmt::join(logRows, "")));
    }

    int maxRows = 20;
    std::deque<std::string> logRows;
    Ref<Text> logText;
    Ref<Text> logPreviewText;
};

/// Swaps the console and the button that opens it.
class LogSwitch : public Component {
protected:
    void SetOpen(bool isOpen)
    {
        openButton->SetActive(!isOpen);
        logPanel->SetActive(isOpen);
    }

private:
    FIELDS(logPanel, openButton)

    Ref<SceneObject> logPanel;
    Ref<SceneObject> openButton;
};

class LogOpenButton : public LogSwitch {
    OPERATIONS(Open)

    void Open() { SetOpen(true); }
};

class LogCloseButton : public LogSwitch {
    OPERATIONS(Close)

    void Close() { SetOpen(false); }
};

REGISTER_COMPONENT(LogPanel, LogOpenButton, LogCloseButton)
