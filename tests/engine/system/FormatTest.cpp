/*
 * Pins down the text that format and toText give for various arguments and number styles, which
 * patterns are refused, and how strict the parsers are. The two enums show the choice between name
 * and number: format uses the name where nameOf gives one.
 */
#include "engine/system/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

enum class Plain { Seven = 7 };
enum class Named { Hook, Unknown };

// An empty name makes format fall back to the number, so Unknown comes out as 1.
std::string_view nameOf(Named value)
{
    return value == Named::Hook ? "Hook" : "";
}

TEST(Format, FillsInArgumentsOfEveryKind)
{
    // Doubled braces stand for one, so {{{2}}} is a literal brace, argument 2 and a literal brace.
    EXPECT_EQ(format("{1} {0} {1} {{{2}}}", "a", std::string("b"), 'y'), "b a b {y}");
    EXPECT_EQ(format("{0} {1} {2} {3}", true, Plain::Seven, Named::Hook, Named::Unknown), "True 7 Hook 1");
    EXPECT_EQ(format("[{0,4}|{0,-4}|{1,5:D2}]", "ab", 7), "[  ab|ab  |   07]");
    // Minus 25.5 hours is minus one day, one hour and 30 minutes.
    EXPECT_EQ(format("{0:H:mm} {1}", DateTime(2026, 3, 9, 7, 5), TimeSpan::fromHours(-25.5)), "7:05 -1.01:30:00");
    // Text that was filled in is not searched for placeholders again.
    EXPECT_EQ(format("{0}", "{1}"), "{1}");
}

TEST(Format, LaysOutNumbers)
{
    // Rounding can carry into a new group, as 999.5 becomes 1,000, and a negative value that
    // rounds to zero loses its sign, as -0.04 does.
    const struct {
        FormatArg value;
        const char* style;
        const char* text;
    } cases[] = {
        {15.000001f, "", "15"},
        {0.1f, "", "0.1"},
        {-0.0f, "", "0"},
        {16777216.0f, "", "1.677722E+07"},
        {0.1 + 0.2, "", "0.3"},
        {0, "#,##0", "0"},
        {999, "#,##0", "999"},
        {-1234567, "#,##0", "-1,234,567"},
        {std::numeric_limits<std::int64_t>::min(), "#,##0", "-9,223,372,036,854,775,808"},
        {999.5f, "#,##0", "1,000"},
        {1234.565, "N", "1,234.57"},
        {5, "N", "5.00"},
        {12.0f, "0.#", "12"},
        {0.25f, "0.#", "0.3"},
        {-0.04f, "0.#", "0"},
        {0.0004, "0.0", "0.0"},
        {59.94f, "0.", "60"},
        {3, "x0.0 m", "x3.0 m"},
        {-5, "D2", "-05"},
        {100, "D2", "100"},
        {255, "X4", "00FF"},
        {std::numeric_limits<float>::infinity(), "0.0", "Infinity"},
    };
    for (const auto& [value, style, text] : cases)
        EXPECT_EQ(toText(value, style), text) << style;
}

TEST(Format, RefusesBadPatterns)
{
    for (const char* pattern : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0,x}", "{0,99999999}", "{0:Q}"})
        EXPECT_THROW(format(pattern, 1), FormatError) << pattern;
}

TEST(Format, ParsesOnlyWholeTexts)
{
    EXPECT_EQ(parseInt(" +42\n"), 42);
    EXPECT_EQ(parseLong("-5000000000"), -5'000'000'000);
    EXPECT_EQ(parseFloat("1.5e2"), 150.0f);
    for (const char* text : {"", "1.5", "12a", "1 2", "+-1", "5000000000"})
        EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(parseFloat(text)) << text;
}

} // namespace
} // namespace engine
