/*
 * Checks which language the game shows, for its own texts, for the channel's texts and for text
 * widgets bound to a key. The choice goes through the language setting and is stored under "lang",
 * so the tests change it, restart and look again. Some tests run the shipped menu, while others
 * need just an empty scene or a manager built from a string.
 */
#include "engine/scene/content.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/widgets/text.h"
#include "game/core/text/locale.h"
#include "game/core/text/localization_manager.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

namespace {

// Looks the key up anew at each call, so it follows a change of language.
std::string Shown()
{
    return Oskren::LocaleString{"settings"}.Value();
}

TEST(Language, OverseasStartsInEnglishOnAnyDeviceAndKeepsThePlayersChoice)
{
    Driver::Options options;
    options.beforeStart = [] { Application::Get().systemLanguage = "uk"; };
    ShippedGame game("Menu", options);
    EXPECT_EQ(Shown(), "Settings");

    const struct {
        // The choice called Russian shows Chinese and is stored as "zh".
        std::string language, text, code;
    } choices[] = {{"Russian", "设置", "zh"}, {"English", "Settings", "en"}};
    for (const auto& [language, text, code] : choices) {
        game.Run("call LanguageSetting.ChangeLanguage " + language);
        EXPECT_EQ(Shown(), text);
        // Checked on both sides of a restart, since the first check would pass even if nothing
        // were stored.
        game.Restart();
        EXPECT_EQ(Shown(), text);
        EXPECT_EQ(Preferences::Get("lang"), code);
        EXPECT_EQ(LocalizationManager::GetInstance().Language(), code);
    }
}

TEST(Language, OtherChannelsShowChineseWhateverTheSetting)
{
    Driver::Options options;
    options.channel = "kelt";
    TestGame game(options);
    EXPECT_EQ(game.Number("SettingsManager.curLanguage"), 10); // detected from the device, once
    EXPECT_EQ(Shown(), "设置");
    game.Restart();
    EXPECT_EQ(game.Number("SettingsManager.curLanguage"), 30);
}

TEST(Language, EveryTextHasBothLanguagesAndAnUnknownKeyHasNone)
{
    TestGame game("{}");
    for (const Node* entry : Content::All("text")) {
        const auto value = Oskren::Locale::GetLocaleValue(entry->key);
        EXPECT_FALSE(value->stringEN.empty() || value->stringRU.empty()) << entry->Place();
    }
    // An unknown key gives an empty text and one line in the log, not an exception.
    EXPECT_EQ(Oskren::LocaleString{"nope"}.Value(), "");
    EXPECT_EQ(game.CountLogged("Nullref: LocaleString(nope)"), 1);
}

TEST(Language, TheChannelTextsSkipLinesThatAreNotWhole)
{
    TestGame game("{}");
    // A whole line has a key and two texts. "short" has one text and is dropped, as are the blank
    // lines; of the two lines for "k" the first wins.
    LocalizationManager texts("short=甲\nk=甲=A\nk=乙=B\n\n");
    EXPECT_EQ(texts.GetValue("k"), "甲");
    texts.setLang("en");
    EXPECT_EQ(texts.GetValue("k"), "A");
    EXPECT_EQ(texts.GetValue("short"), std::nullopt);
}

TEST(Language, ATextWithAKeyFollowsTheSettingAndABadKeyIsRefused)
{
    // The key is checked while the scene loads, so the constructor itself throws.
    EXPECT_THROW(TestGame("Title: { Text: {}, locale: nope }"), std::runtime_error);
    TestGame game(withManagers + "Title: { Text: {}, locale: volume }");
    EXPECT_EQ(game.The<Text>().text, "Volume");
    // The widget changes its text at once, without a restart.
    game.Run("call LanguageSetting.ChangeLanguage Russian");
    EXPECT_EQ(game.The<Text>().text, "音量");
}

} // namespace
