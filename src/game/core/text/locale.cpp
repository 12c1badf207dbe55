/*
 * Finds texts by key and picks the language each time a value is asked for, so a text on screen
 * changes only when its owner asks again, as after the language event.
 */
#include "game/core/text/locale.h"

#include "engine/scene/content.h"
#include "engine/system/log.h"
#include "game/core/managers.h"
#include "game/core/services/constant.h"
#include "game/core/settings/language_setting.h"
#include "game/core/settings/settings_manager.h"

namespace Oskren {
namespace {

constexpr std::string_view catalogue = "text";

LocaleValue ValueOf(const Node& entry)
{
    // Both members are references, so the result is meant for use at once and not for keeping.
    return {entry["en"].Text(), entry["zh"].Text()};
}

} // namespace

std::optional<LocaleValue> Locale::GetLocaleValue(std::string_view key)
{
    const Node* entry = Content::Find(catalogue, key);
    return entry ? std::optional(ValueOf(*entry)) : std::nullopt;
}

bool Locale::IsEnglish()
{
    return Constant::IsOverseas() && Managers::settings->curLanguage == SystemLanguage::English;
}

Event<>* Locale::ChangeLanguageEvent()
{
    return Managers::settings ? &Managers::settings->languageSetting->ChangeLanguageEvent : nullptr;
}

std::string LocaleString::Value() const
{
    if (const auto localeValue = Locale::GetLocaleValue(key))
        return Locale::IsEnglish() ? localeValue->stringEN : localeValue->stringRU;
    Log::Error("Nullref: LocaleString(" + key + ")");
    return {};
}

void ReadField(LocaleString& text, const Node& node)
{
    // The result is dropped: the lookup is there so that an unknown key is refused while data is
    // read, not when the text is shown.
    ValueOf(Content::Require(catalogue, node));
    text.key = node.Text();
}

Node WriteField(const LocaleString& text)
{
    return Node::Scalar(text.key);
}

} // namespace Oskren
