#include "game/shell/text/NumberText.h"

#include "engine/system/Format.h"
#include "game/shell/text/LanguageHelper.h"

namespace {

/// U+202F: as wide as a thin space, and no line breaks at it.
constexpr std::string_view NarrowNoBreakSpace = "\u202F";

struct Grouping {
    std::string_view separator;
    /// Spanish leaves a number of four digits whole: 1500, but 12.000.
    bool isFourDigitsWhole = false;
};

/// In the order of eLanguage. Hindi takes the Western grouping in threes, as the game's numbers are prices and
/// counts that players compare across languages.
constexpr Grouping Groupings[LanguageHelper::LanguageCount] = {
    {","},                // Kr
    {","},                // En
    {","},                // Jp
    {","},                // Cn
    {","},                // Tw
    {"."},                // Vn
    {","},                // Th
    {NarrowNoBreakSpace}, // Ru
    {"."},                // Id
    {"."},                // Ni
    {"."},                // It
    {"."},                // Pt
    {"."},                // Tr
    {","},                // Hi
    {"."},                // De
    {","},                // My
    {".", true},          // Es
    {NarrowNoBreakSpace}, // Fr
};

} // namespace

std::string NumberText::grouped(std::int64_t value, eLanguage language)
{
    const Grouping& grouping = Groupings[static_cast<int>(language)];
    const bool hasFourDigits = (value >= 1000 && value < 10'000) || (value <= -1000 && value > -10'000);
    if (grouping.isFourDigitsWhole && hasFourDigits)
        return engine::toText(value);

    const std::string english = engine::toText(value, "#,##0");
    std::string text;
    for (const char c : english) {
        if (c == ',')
            text += grouping.separator;
        else
            text += c;
    }
    return text;
}

std::string NumberText::grouped(std::int64_t value)
{
    return grouped(value, LanguageHelper::appLanguage());
}

std::string_view NumberText::groupSeparator(eLanguage language)
{
    return Groupings[static_cast<int>(language)].separator;
}
