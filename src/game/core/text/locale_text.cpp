/*
 * Rewrites the object's text from its key at creation, on a new key and on each language change.
 */
#include "game/core/text/locale_text.h"

#include "engine/scene/reflection.h"
#include "engine/widgets/text.h"

REGISTER_COMPONENT(LocaleText)

static const Shorthand shorthand("locale", "LocaleText", "key");

void LocaleText::Show(Oskren::LocaleString text)
{
    key = std::move(text);
    Refresh();
}

void LocaleText::OnCreate()
{
    Oskren::LocaleString::SubscribeForChangeLanguage(this, &LocaleText::Refresh);
    Refresh();
}

void LocaleText::Refresh()
{
    // An empty key leaves the text as it is.
    if (!key.key.empty())
        GetComponent<Text>()->SetText(key.Value());
}
