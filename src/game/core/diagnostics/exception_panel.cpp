#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/widgets/text.h"
#include "game/core/diagnostics/oskren_logger.h"
#include "game/ui/windows/window.h"

/// Tells the player about the first exception.
class ExceptionPanel : public Component, public IInitializableUI {
public:
    void OnInitializeUI() override
    {
        // The logger comes with an earlier scene, so data can seldom name it.
        if (!logger)
            logger = Scenes::FindComponent<OskrenLogger>();
        logger->ExceptionEvent.Subscribe(this, &ExceptionPanel::OnException);
        // It may have come before this scene's interface, and the player must not go on unaware that nothing is saved.
        if (!logger->ExceptionInfo().empty())
            OnException(logger->ExceptionInfo());
    }

private:
    FIELDS(logger, exceptionWindow, text)

    void OnException(const std::string& info)
    {
        text->SetText(info);
        exceptionWindow->Open();
    }

    Ref<OskrenLogger> logger;
    Ref<Window> exceptionWindow;
    Ref<Text> text;
};

/// The only way out of the exception window.
class ExceptionExitButton : public Component {
    FIELDS(exceptionWindow)
    OPERATIONS(Exit)

    void Exit() { Application::Quit(); }

    Ref<Window> exceptionWindow;
};

REGISTER_COMPONENT(ExceptionPanel, ExceptionExitButton)
