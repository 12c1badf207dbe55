/*
 * Lets one message replace another by hiding those on display before showing the one that asked.
 * Messages ask through their ShowEvent, and closing the window hides them as well.
 */
#include "game/ui/windows/important_messages_panel.h"

#include "engine/scene/reflection.h"

REGISTER_COMPONENT(ImportantMessagesPanel)

void ImportantMessagesPanel::OnInitializeUI()
{
    // Includes inactive messages, since one that is hidden must still be able to ask to be shown.
    importantMessageUIs = GetComponentsInChildren<IImportantMessageUI>(Inactive::Include);
    for (IImportantMessageUI* message : importantMessageUIs)
        message->ShowEvent.Subscribe(this, &ImportantMessagesPanel::OnShowMessage);
}

void ImportantMessagesPanel::WindowChangeState(bool enabled)
{
    if (!enabled)
        HideAll();
}

void ImportantMessagesPanel::OnShowMessage(IImportantMessageUI& importantMessageUI)
{
    HideAll();
    importantMessageUI.Show();
}

void ImportantMessagesPanel::HideAll()
{
    for (IImportantMessageUI* message : importantMessageUIs)
        if (message && message->IsShowing())
            message->Hide();
}
