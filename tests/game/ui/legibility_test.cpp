// The shipped interface in its real fonts, at 1280 x 720.

#include "desktop/widgets/glyph_atlas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painting/text_layout.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/theme.h"
#include "game/core/text/locale_text.h"
#include "support/shipped_game.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Both limits are in the units of the widgets' own boxes, which SizeOf returns without the
// transform to the screen.
constexpr float smallestText = 18;
constexpr float smallestTarget = 56;

Vec2 SizeOf(const Component& widget)
{
    return WidgetFrame::Of(widget.Object()).value().box.Size();
}

/// The size to which a text has to shrink in a widget.
float FittedSize(const Text& widget, const std::string& text, Glyphs& glyphs)
{
    // Padding is taken off at both sides, and the lip of a panel's look takes away height alone. A
    // box of 200 by 60 with a padding of 10 and a lip of 4 leaves 180 by 36.
    Vec2 room = SizeOf(widget) - 2.0f * widget.padding;
    if (const Image* panel = widget.GetComponent<Image>(); panel && panel->look)
        room.y -= panel->look->lip;
    return TextLayout::Fit(text, widget.bold ? Typeface::Bold : Typeface::Regular, widget.size, room, glyphs).size;
}

/// The texts whose keys stand under one name in a list of records.
std::vector<std::string> TextsIn(const std::string& json, const std::string& name)
{
    // Matches the name in quotes, a colon, one space and a quoted key of word characters. An empty
    // key does not match and so adds no text.
    const std::regex entry('"' + name + R"re(": "(\w+)")re");
    std::vector<std::string> texts;
    for (std::sregex_iterator found(json.begin(), json.end(), entry); found != std::sregex_iterator(); ++found)
        texts.push_back(Oskren::LocaleString{(*found)[1]}.Value());
    return texts;
}

TEST(Legibility, EveryTextCanBeReadInBothLanguagesAndEveryButtonHit)
{
    const struct {
        const char *widget, *list, *name;
    } changingTexts[] = {
        {"QuestTracker/Name", "QuestPanel.questUI", "name"},
        {"NewQuestPopup/Name", "QuestPanel.questUI", "name"},
        {"ChainDrawer/Name", "QuestPanel.qcUI", "name"},
        {"HelpWindow/Info", "QuestPanel.questUI", "info"},
        {"HelpWindow/Info", "AuxiliaryIUCPanel.auxiliaryEvents", "info"},
        {"HelpWindow/Info", "LoadingPanel.IUCs", "info"},
        {"BuildingName", "BuildingPanel.buildingUpgradeUIs", "actionName"},
        {"BuildingInfo", "BuildingPanel.buildingUpgradeUIs", "actionInfo"},
        {"BuildWindow/Row1/Name", "BuildingPanel.conditionsInfo", "label"},
        {"ShopWindow/Description", "ShopPanel.shopPages", "description"},
        {"Headline", "ImportantEventsPanel.importantEvents", "info"},
    };
    ShippedGame game("House");
    game.GetDisplay(); // The atlas needs its context.
    GlyphAtlas glyphs;
    SceneObject& interface = game.Target("Interface");
    // Lets the test reach the layout even if it is inactive, and switches it off before any text
    // is measured.
    game.Target("TwoPictures", Inactive::Include).SetActive(false); // A page shows one layout of the two.

    for (const std::string language : {"EnglishButton", "RussianButton"}) {
        game.Run("call LanguagePanel." + language);
        for (const Text* text : interface.GetComponentsInChildren<Text>(Inactive::Include)) {
            const LocaleText* locale = text->GetComponent<LocaleText>();
            // A text with a key is looked up in the language just chosen, so an inactive widget is
            // judged by its current words and not by what it last displayed.
            const std::string words = locale && !locale->Key().key.empty() ? locale->Key().Value() : text->text;
            EXPECT_GE(FittedSize(*text, words, glyphs), smallestText) << text->Object().Path() << ": " << words;
        }
        for (const auto& [widget, list, name] : changingTexts) {
            const std::vector<std::string> texts = TextsIn(game.Run(std::string("get ") + list), name);
            // Without this, a renamed list or field would yield no texts and the loop below would
            // pass without measuring anything.
            EXPECT_FALSE(texts.empty()) << list;
            for (const std::string& text : texts)
                EXPECT_GE(FittedSize(game.The<Text>(widget), text, glyphs), smallestText) << widget << ": " << text;
        }
    }
    // Buttons are measured once, after the language loop, and inactive ones count too. The shorter
    // side decides, so a button of 200 by 50 would fail.
    for (const Button* button : interface.GetComponentsInChildren<Button>(Inactive::Include))
        EXPECT_GE(std::min(SizeOf(*button).x, SizeOf(*button).y), smallestTarget) << button->Object().Path();
}

} // namespace
