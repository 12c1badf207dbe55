/*
 * Shows a chain of help pages in its own window, over the game or the menu. OpenPanel copies the
 * chain, closes the window it covers and shows the first page; Turn moves the index and ShowPage
 * redraws everything from it. Closing goes back to the covered window.
 */
#include "game/ui/tutorial/iuc_panel.h"

#include "engine/scene/reflection.h"
#include "engine/system/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/ui/audio/background_sound.h"
#include "game/ui/windows/window.h"

#include <fmt/format.h>

REGISTER_COMPONENT(IUCPanel)

void IUCPanel::OpenPanel(const std::vector<InfoUnitChain>& iucList)
{
    if (iucList.empty())
        return Log::Error("Null ref: IUCPanel");
    curIUCList = iucList;
    curIUC = 0;
    closeLoadingButton->SetActive(false);

    // The game window is preferred over the menu, and null means that neither is open.
    Window* covered = windowGame->IsOpened() ? windowGame.Get() : windowMenu->IsOpened() ? windowMenu.Get() : nullptr;
    if (covered)
        covered->BackClose(false);
    windowIUC->Open(covered);
    ShowPage();
}

void IUCPanel::CloseWindowUIC()
{
    PlayClick(UISound);
    windowIUC->BackClose(true);
}

void IUCPanel::Turn(int pages)
{
    PlayClick(UISound);
    // Pages do not wrap round: on the last of 3, index 2, a step forward gives 3 and is ignored.
    if (curIUC + pages < 0 || curIUC + pages >= std::ssize(curIUCList))
        return;
    curIUC += pages;
    ShowPage();
}

void IUCPanel::ShowPage()
{
    const InfoUnitChain& page = curIUCList.at(curIUC);
    const bool hasTwoPictures = static_cast<bool>(page.sprite2);
    singleImgObj->SetActive(!hasTwoPictures);
    doubleImgObj->SetActive(hasTwoPictures);
    (hasTwoPictures ? doubleImg1 : singleImg)->sprite = page.sprite1;
    doubleImg2->sprite = page.sprite2;
    infoText->SetText(page.info.Value());
    pageText->SetText(curIUCList.size() > 1 ? fmt::format("{} / {}", curIUC + 1, curIUCList.size()) : "");

    // The close button appears on the last page alone, so a longer chain must be leafed through,
    // while a single page shows it at once.
    const bool isLast = curIUC + 1 == std::ssize(curIUCList);
    backButtonObj->SetActive(curIUC > 0);
    nextButtonObj->SetActive(!isLast);
    closeButtonObj->SetActive(isLast);
}
