/*
 * Checks how integers and decimals are written in each language, and that a grouped number
 * survives line wrapping. ExtensionHelper and the one-argument NumberText::decimal take the
 * language from GameSettings, so those checks set it first; the other NumberText calls get the
 * language as an argument. The last test passes the grouped text on to the text shaper to see
 * where it breaks.
 */
#include "engine/ui/text/Shaper.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/text/LanguageHelper.h"
#include "tests/support/EngineTest.h"

#include <limits>
#include <set>

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// U+202F is the narrow no-break space, expected between groups in French and Russian.
constexpr const char* Nnbsp = "\u202F";

// Lets the tables below use plain spaces for readability. The loop ends because the inserted bytes
// contain no ordinary space, so each pass leaves one fewer to find.
std::string spaced(std::string text)
{
    for (std::size_t at; (at = text.find(' ')) != text.npos;)
        text.replace(at, 1, Nnbsp);
    return text;
}

class NumberTextTest : public EngineTest {};

TEST_F(NumberTextTest, ShownNumbersAreGroupedAsThePlayersLanguageGroupsThem)
{
    struct Case {
        std::int64_t value;
        const char *en, *de, *fr; // Russian groups as French does.
    };
    // The two limits matter because the smallest 64-bit value has no positive counterpart, so
    // grouping cannot rely on negating it in the same type.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {999, "999", "999", "999"},
        {1000, "1,000", "1.000", "1 000"},
        {-1500, "-1,500", "-1.500", "-1 500"},
        {20'600, "20,600", "20.600", "20 600"},
        {-1'234'567, "-1,234,567", "-1.234.567", "-1 234 567"},
        {Limits::max(), "9,223,372,036,854,775,807", "9.223.372.036.854.775.807", "9 223 372 036 854 775 807"},
        {Limits::min(), "-9,223,372,036,854,775,808", "-9.223.372.036.854.775.808", "-9 223 372 036 854 775 808"},
    };
    for (const auto& [value, en, de, fr] : cases) {
        // The first pair fixes the element type with a std::string, which lets the braced entries
        // after it convert from plain character pointers.
        for (const auto& [language, expected] : {std::pair{eLanguage::En, std::string(en)},
                                                 {eLanguage::De, de},
                                                 {eLanguage::Ru, spaced(fr)},
                                                 {eLanguage::Fr, spaced(fr)}}) {
            GameSettings::instance().app().language = language;
            EXPECT_EQ(ExtensionHelper::longComma(value), expected) << nameOf(language);
            // Values outside the int range would change in the cast, so the two limit rows skip
            // the int variant.
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                EXPECT_EQ(ExtensionHelper::intComma(static_cast<int>(value)), expected) << nameOf(language);
            }
        }
    }
}

TEST_F(NumberTextTest, EveryLanguageHasItsOwnSeparatorAndSpanishKeepsFourDigitsWhole)
{
    std::set<std::string> dots, commas;
    for (int i = 0; i < LanguageHelper::LanguageCount; ++i) {
        const auto language = static_cast<eLanguage>(i);
        // Five digits are needed here: Spanish leaves 1500 whole and starts grouping at 12.000, so
        // a four-digit sample would put it in the wrong set.
        const std::string thousands = NumberText::grouped(12'000, language);
        (thousands == "12.000" ? dots : commas).insert(nameOf(language));
        EXPECT_EQ(NumberText::grouped(12'000, language),
                  "12" + std::string(NumberText::groupSeparator(language)) + "000");
    }
    EXPECT_EQ(dots, (std::set<std::string>{"Vn", "Id", "Ni", "It", "Pt", "Tr", "De", "Es"}));
    EXPECT_EQ(NumberText::grouped(1500, eLanguage::Es), "1500");
    EXPECT_EQ(NumberText::grouped(-9999, eLanguage::Es), "-9999");
    EXPECT_EQ(NumberText::grouped(1500, eLanguage::Hi), "1,500");
}

TEST_F(NumberTextTest, DecimalsFollowTheLanguageAndNeverReadAsGroupedThousands)
{
    struct Case {
        float value;
        const char *en, *de, *fr, *es; // Russian writes as French does.
    };
    // 15.000001f checks that a tiny fraction disappears together with its decimal mark. 1500.5 and
    // 12345.5 show that the Spanish four-digit rule also holds for the whole part of a decimal.
    const Case cases[] = {
        {13.6f, "13.6", "13,6", "13,6", "13,6"},
        {-0.25f, "-0.25", "-0,25", "-0,25", "-0,25"},
        {15.000001f, "15", "15", "15", "15"},
        {1500.5f, "1,500.5", "1.500,5", "1 500,5", "1500,5"},
        {12'345.5f, "12,345.5", "12.345,5", "12 345,5", "12.345,5"},
    };
    for (const auto& [value, en, de, fr, es] : cases) {
        for (const auto& [language, expected] : {std::pair{eLanguage::En, std::string(en)},
                                                 {eLanguage::Jp, en},
                                                 {eLanguage::De, de},
                                                 {eLanguage::Tr, de},
                                                 {eLanguage::Ru, spaced(fr)},
                                                 {eLanguage::Fr, spaced(fr)},
                                                 {eLanguage::Es, es}}) {
            EXPECT_EQ(NumberText::decimal(value, language), expected) << value << " in " << nameOf(language);
        }
    }
    std::set<std::string> commas;
    for (int i = 0; i < LanguageHelper::LanguageCount; ++i) {
        const auto language = static_cast<eLanguage>(i);
        const std::string shown = NumberText::decimal(13.6f, language);
        EXPECT_NE(shown.find_first_of(".,"), shown.npos) << nameOf(language);
        // Dropping the leading "13" and the final "6" leaves just the decimal mark, whatever its
        // length in bytes. If it equalled the group separator, a player could mistake a fraction
        // for thousands.
        EXPECT_NE(shown.substr(2, shown.size() - 3), NumberText::groupSeparator(language))
            << nameOf(language) << " writes 13.6 as it groups thousands";
        if (shown == "13,6")
            commas.insert(nameOf(language));
    }
    // These are the eight languages that group with dots, plus Russian and French, which group
    // with spaces.
    EXPECT_EQ(commas, (std::set<std::string>{"Vn", "Ru", "Id", "Ni", "It", "Pt", "Tr", "De", "Es", "Fr"}));
    // Without a language argument, decimal follows the language in the settings.
    GameSettings::instance().app().language = eLanguage::De;
    EXPECT_EQ(NumberText::decimal(13.6f), "13,6");
}

TEST_F(NumberTextTest, AGroupedNumberStaysOnOneLineAndHasItsGlyphs)
{
    // The number fits a line of its own, but not after the letter before it.
    const auto glyphsOnLastLine = [](const std::string& number) {
        // The number is first measured without a width limit, then shaped behind "x " with only 5
        // units to spare. If it may not break inside, it has to move to the next line whole.
        const float width = shapeText(number, {}, {0, 0})->size.x;
        const auto shaped = shapeText("x " + number, {.shrink = false}, {width + 5, 0});
        EXPECT_FALSE(shaped->lacksGlyphs) << number;
        // The smallest y marks the last line, as y decreases from line to line.
        float last = INFINITY;
        for (const auto& glyph : shaped->glyphs)
            last = std::min(last, glyph.position.y);
        return std::ranges::count_if(shaped->glyphs, [&](const auto& glyph) { return glyph.position.y == last; });
    };
    // 1234567 has seven digits, so fewer than seven glyphs on the last line means the number was
    // split. The other checks use "at least", since separators may count as glyphs too.
    EXPECT_LT(glyphsOnLastLine("1 234 567"), 7) << "An ordinary space would break the number";
    EXPECT_GE(glyphsOnLastLine(NumberText::grouped(1'234'567, eLanguage::Fr)), 7);
    EXPECT_GE(glyphsOnLastLine("1\u00A0234\u00A0567"), 7);
}

} // namespace
