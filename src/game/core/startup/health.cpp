/*
 * Shows the notice or skips it, depending on the channel, then moves on to the loading scene and
 * records the language for the channel texts.
 */
#include "game/core/startup/health.h"

#include "engine/scene/reflection.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "game/core/services/constant.h"
#include "game/core/text/locale.h"

REGISTER_COMPONENT(Health)

void Health::Initialize()
{
    if (Scenes::ActiveName() != sceneName)
        Scenes::Load(sceneName);
}

void Health::OnStart()
{
    const std::string channel = Constant::instance->getChannel();
    // These three channels go on at once; with any other, DownHealth is called later.
    const bool isShown = channel != "none" && channel != "overseas" && channel != "qzedu";
    health->SetActive(isShown);
    if (isShown)
        CallLater("DownHealth", 3);
    else
        DownHealth();

    const bool isEnglish = Constant::instance->getChannel() == "overseas" && Oskren::Locale::IsEnglish();
    Preferences::Set("lang", isEnglish ? "en" : "zh");
}

void Health::DownHealth()
{
    Scenes::Load("LoadScene");
}
