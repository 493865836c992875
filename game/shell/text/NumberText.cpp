/*
 * Writes numbers with a language's own separators. The engine first formats them in the English
 * way, and inLanguage then swaps the separators; the overloads without a language use the app's.
 */
#include "game/shell/text/NumberText.h"

#include "engine/system/Format.h"
#include "game/shell/text/LanguageHelper.h"

#include <cmath>

namespace {

/// The English separators of `english` swapped for those of the language.
std::string inLanguage(std::string_view english, eLanguage language)
{
    const LanguageEntry& entry = AllLanguages[static_cast<int>(language)];
    std::string text;
    // One pass keeps the two swaps apart: "1,234.5" becomes "1.234,5" in German, where replacing
    // commas first and points second would give "1,234,5".
    for (const char c : english) {
        if (c == ',')
            text += entry.thousands;
        else if (c == '.')
            text += entry.decimal;
        else
            text += c;
    }
    return text;
}

} // namespace

std::string NumberText::grouped(std::int64_t value, eLanguage language)
{
    const int groupedFrom = AllLanguages[static_cast<int>(language)].groupedFrom;
    // Comparing with both bounds avoids negating the value, which would overflow for the lowest
    // 64-bit number.
    if (value > -groupedFrom && value < groupedFrom)
        return engine::toText(value);
    return inLanguage(engine::toText(value, "#,##0"), language);
}

std::string NumberText::decimal(float value, eLanguage language)
{
    const bool grouped = std::abs(value) >= AllLanguages[static_cast<int>(language)].groupedFrom;
    // Up to six decimals are shown, without trailing zeros: 1500.5 is "1.500,5" in German but
    // "1500,5" in Spanish, which groups from 10000.
    return inLanguage(engine::toText(value, grouped ? "#,##0.######" : "0.######"), language);
}

std::string NumberText::decimal(float value)
{
    return decimal(value, LanguageHelper::appLanguage());
}

std::string NumberText::grouped(std::int64_t value)
{
    return grouped(value, LanguageHelper::appLanguage());
}

std::string_view NumberText::groupSeparator(eLanguage language)
{
    return AllLanguages[static_cast<int>(language)].thousands;
}
