/*
 * Holds the channel texts in two maps, one for each language, and answers lookups from the one now
 * selected.
 */
#include "game/core/text/localization_manager.h"

#include "engine/scene/content.h"
#include "engine/scene/process_state.h"
#include "engine/system/preferences.h"
#include "game/core/services/constant.h"

#include <sstream>

LocalizationManager& LocalizationManager::GetInstance()
{
    const ProcessWide<std::optional<LocalizationManager>> instance;
    // The texts are read on first use only; setLang then writes the language back, so the
    // preference exists from here on.
    if (!*instance) {
        instance->emplace(Content::ReadText("My/lang.txt"));
        const char* firstLanguage = Constant::IsOverseas() ? english : chinese;
        (*instance)->setLang(Preferences::Has("lang") ? Preferences::Get("lang") : firstLanguage);
    }
    return **instance;
}

LocalizationManager::LocalizationManager(const std::string& resource)
{
    std::istringstream lines(resource);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string key, zh, en;
        // The line `a=b=c` puts b into dic1 and c into dic2; `a=b` fails at the third field, and
        // in `a=b=c=d` the d is dropped.
        if (std::getline(fields, key, '=') && std::getline(fields, zh, '=') && std::getline(fields, en, '=')) {
            dic1.emplace(key, zh);
            dic2.emplace(key, en);
        }
    }
}

void LocalizationManager::setLang(const std::string& lan)
{
    language = lan;
    Preferences::Set("lang", lan);
}

std::optional<std::string> LocalizationManager::GetValue(const std::string& key) const
{
    // Any language other than "zh" reads the English texts.
    const auto& texts = language == chinese ? dic1 : dic2;
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}
