/*
 * Connects menu objects to the host through `Constant::instance`, which must exist before they
 * start. A `ButtonMgr` decides once, at its start, whether its object stays active, from the
 * channel or from the host's offer of a video. After that its operations mostly pass clicks on to
 * the bridge, while those for language and log-off work on preferences and localization
 * themselves.
 */
#include "engine/scene/content.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "engine/widgets/image.h"
#include "game/core/services/constant.h"
#include "game/core/text/localization_manager.h"

// `YINSI` is the privacy policy, and `KEFU` customer service.
NAMED_ENUM(ChannelButton, REWARD, MOREGAME, YINSI, KEFU, EXIT, AGE, LANG, LOGOFF)

/// A menu button that only some distribution channels show.
class ButtonMgr : public Component {
    FIELDS(name)
    OPERATIONS(clickReward, more, clickYS, clickAge, exit, changeLang, LOGOFF)

    void OnStart() override;
    bool IsOffered() const;
    void ShowAge();

    void clickReward()
    {
        // The callback only logs: this button itself gives the player nothing.
        Constant::instance->openVideo([] { Log::Info("激励回调成功"); });
    }
    void more() { Constant::instance->moreGame(); }
    void clickYS() { Constant::instance->clickYS(); }
    void clickAge() { Constant::instance->clickAge(); }
    void exit() { Constant::instance->exit(); }
    void changeLang();
    void LOGOFF();

    ChannelButton name = ChannelButton::REWARD;
};

/// Tells the host which screen is showing, each time its object becomes active.
class ChangeState : public Component {
    FIELDS(Num)

    void OnEnable() override { Constant::instance->changeState(Num); }

    int Num = 0;
};

REGISTER_COMPONENT(ButtonMgr, ChangeState)

void ButtonMgr::OnStart()
{
    const bool isOffered = IsOffered();
    Object().SetActive(isOffered);
    if (isOffered && name == ChannelButton::AGE)
        ShowAge();
}

bool ButtonMgr::IsOffered() const
{
    // Asks for the channel once per call, then compares it with each code until one matches.
    const auto isChannel = [](auto... codes) {
        const std::string channel = Constant::instance->getChannel();
        return ((channel == codes) || ...);
    };
    switch (name) {
    case ChannelButton::REWARD: return Constant::instance->getReward();
    case ChannelButton::MOREGAME: return isChannel("kelt");
    // In test mode the channel is `none`, so this button is hidden there, while the one for `AGE`
    // is shown.
    case ChannelButton::YINSI: return !isChannel("none", "overseas");
    case ChannelButton::KEFU: return isChannel("kelt", "rumb", "qzedu");
    case ChannelButton::EXIT: return true;
    case ChannelButton::AGE: return !isChannel("overseas", "qzedu");
    case ChannelButton::LANG: return isChannel("qz");
    case ChannelButton::LOGOFF: return isChannel("qziaa");
    }
    // Reached only if `name` holds a number outside the enumeration.
    return false;
}

void ButtonMgr::ShowAge()
{
    const int age = Constant::instance->getAge();
    const Ref<SceneObject> picture = Object().FindChild("img");
    // From 18 up the text stays and the picture goes. Below that it is the other way round, and an
    // age of 8 looks for the sprite `My/Textrues/8`.
    if (age > 17) {
        picture->SetActive(false);
        return;
    }
    Object().FindChild("Text")->SetActive(false);
    const std::string badge = "My/Textrues/" + std::to_string(age);
    // The age is the host's word, and may be one that we have no badge for.
    if (Content::Find(Sprite::catalogue, badge))
        picture->GetComponent<Image>()->sprite = Sprite::Named(badge);
}

void ButtonMgr::changeLang()
{
    // Any stored value other than Chinese, or none at all, switches to Chinese.
    const bool isChinese = Preferences::Get("lang") == LocalizationManager::chinese;
    LocalizationManager::GetInstance().setLang(isChinese ? LocalizationManager::english : LocalizationManager::chinese);
}

void ButtonMgr::LOGOFF()
{
    // This clears the whole store, not just the language, so level progress and the music switch
    // go too. The language is set after the wipe so that nothing it stores is lost, and the scene
    // is loaded again last, to start from the cleared state.
    Preferences::DeleteAll();
    LocalizationManager::GetInstance().setLang(LocalizationManager::chinese);
    Scenes::Load(Scenes::ActiveName());
}
