#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"
#include "game/core/managers.h"
#include "game/core/settings/settings_manager.h"
#include "game/core/text/locale.h"
#include "game/ui/windows/window.h"

/// Fills a list of a window's texts from the text table, whether they are shown or not.
class WindowLocale : public Component, public IInitializableUI {
public:
    struct LocaleObject {
        Ref<Text> text;
        Oskren::LocaleString localeString;
        FIELDS(text, localeString)

        void UpdateValue() const { text->SetText(localeString.Value()); }
    };

    void OnInitializeUI() override { Managers::settings->WhenLoaded(this, &WindowLocale::Init); }

private:
    FIELDS(localeObjs)

    void Init()
    {
        Oskren::LocaleString::SubscribeForChangeLanguage(this, &WindowLocale::UpdateValues);
        UpdateValues();
    }

    void UpdateValues()
    {
        for (const LocaleObject& object : localeObjs)
            object.UpdateValue();
    }

    std::vector<LocaleObject> localeObjs;
};

/// Shows one of two previews, by the language of the device.
class PreviewScript : public Component, public IWindowChild {
public:
    void WindowChangeState(bool enabled) override
    {
        if (!enabled)
            return;
        const bool isRussian = LanguageForDevice() == SystemLanguage::Russian;
        rusObj->SetActive(isRussian);
        engObj->SetActive(!isRussian);
    }

private:
    FIELDS(rusObj, engObj)

    Ref<SceneObject> rusObj;
    Ref<SceneObject> engObj;
};

REGISTER_COMPONENT(WindowLocale, PreviewScript)
