#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "game/core/text/locale.h"

class BackgroundSound;
class Image;
class Text;
class Window;

/// One page of help: a picture or two and a text.
struct InfoUnitChain {
    Sprite sprite1, sprite2;
    Oskren::LocaleString info;
    FIELDS(sprite1, sprite2, info)
};

/// The window in which the player leafs through pages of help.
class IUCPanel : public Component {
public:
    void OpenPanel(const std::vector<InfoUnitChain>& iucList);
    void OpenPanel(const InfoUnitChain& iuc) { OpenPanel(std::vector{iuc}); }

    void PrevIU() { Turn(-1); }
    void NextIU() { Turn(1); }
    void CloseWindowUIC();

private:
    void Turn(int pages);
    void ShowPage();

    Ref<BackgroundSound> UISound;
    std::vector<InfoUnitChain> curIUCList;
    /// The index of the page that is shown.
    int curIUC = 0;
    Ref<Window> windowIUC, windowGame, windowMenu;
    Ref<SceneObject> singleImgObj, doubleImgObj;
    Ref<Image> singleImg, doubleImg1, doubleImg2;
    Ref<Text> infoText;
    /// Says how far a chain of several pages has been read.
    Ref<Text> pageText;
    Ref<SceneObject> backButtonObj, nextButtonObj, closeButtonObj, closeLoadingButton;
    FIELDS(UISound, curIUCList, curIUC, windowIUC, windowGame, windowMenu, singleImgObj, singleImg, doubleImgObj,
           doubleImg1, doubleImg2, infoText, pageText, backButtonObj, nextButtonObj, closeButtonObj, closeLoadingButton)
    OPERATIONS(PrevIU, NextIU, CloseWindowUIC)
};
