#pragma once

#include "engine/scene/event.h"
#include "engine/scene/node.h"

#include <optional>

namespace Oskren {

/// One entry of the text table.
struct LocaleValue {
    const std::string& stringEN;
    /// The second text, which is Chinese.
    const std::string& stringRU;
};

/// The text table: every file in data/text maps keys to `{en: ..., zh: ...}`.
namespace Locale {

std::optional<LocaleValue> GetLocaleValue(std::string_view key);
/// Only the international edition follows the language setting; the others always show Chinese.
bool IsEnglish();
/// The language setting's event, or null in a game without managers.
Event<>* ChangeLanguageEvent();

} // namespace Locale

/// A text of the table, known by its key. As a field, data gives the key, and an unknown one is refused.
struct LocaleString {
    std::string key;

    /// The text in the language that is shown now. An unknown key logs an error and gives nothing.
    std::string Value() const;

    template <class Owner, class Handler>
    static void SubscribeForChangeLanguage(Owner* owner, Handler handler)
    {
        if (Event<>* event = Locale::ChangeLanguageEvent())
            event->Subscribe(owner, handler);
    }
};

void ReadField(LocaleString& text, const Node& node);
Node WriteField(const LocaleString& text);

} // namespace Oskren
