#include "game/shell/text/NumberText.h"

#include "engine/system/Format.h"
#include "game/shell/text/LanguageHelper.h"

#include <algorithm>
#include <cmath>

namespace {

/// Spanish leaves a number of four digits whole: 1500, but 12.000.
constexpr eLanguage FourDigitsWhole[] = {eLanguage::Es};

/// The English separators of `english` swapped for those of the language.
std::string inLanguage(std::string_view english, eLanguage language)
{
    const LanguageEntry& entry = AllLanguages[static_cast<int>(language)];
    std::string text;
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
    const bool hasFourDigits = (value >= 1000 && value < 10'000) || (value <= -1000 && value > -10'000);
    if (hasFourDigits && std::ranges::count(FourDigitsWhole, language) > 0)
        return engine::toText(value);
    return inLanguage(engine::toText(value, "#,##0"), language);
}

std::string NumberText::decimal(float value, eLanguage language)
{
    const bool hasFourDigits = std::abs(value) >= 1000 && std::abs(value) < 10'000;
    const bool grouped = !hasFourDigits || std::ranges::count(FourDigitsWhole, language) == 0;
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
