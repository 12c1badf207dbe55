#include "engine/scene/reflection.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/text/localization_manager.h"

/// Keeps the `Text` of its object at one of the `LocalizationManager`'s texts, in which "@@" breaks the line.
class LocalizationText : public Component {
    FIELDS(key)

    void OnStart() override { OnFrame(); }

    void OnFrame() override
    {
        std::string text = LocalizationManager::GetInstance().GetValue(key).value_or(key);
        for (size_t at; (at = text.find("@@")) != std::string::npos;)
            text.replace(at, 2, "\n");
        GetComponent<Text>()->SetText(std::move(text));
    }

    std::string key = " ";
};

/// Keeps the `Image` of its object at the sprite for the `LocalizationManager`'s language.
class LocalizationImage : public Component {
    FIELDS(key, zh, en)

    void OnStart() override { Apply(); }

    void OnFrame() override
    {
        if (key != LocalizationManager::GetInstance().Language())
            Apply();
    }

    void Apply()
    {
        key = LocalizationManager::GetInstance().Language();
        if (key == LocalizationManager::chinese)
            GetComponent<Image>()->sprite = zh;
        else if (key == LocalizationManager::english)
            GetComponent<Image>()->sprite = en;
    }

    /// The language that was applied last.
    std::string key;
    Sprite zh;
    Sprite en;
};

REGISTER_COMPONENT(LocalizationText, LocalizationImage)
