#include "game/shell/text/NumberText.h"

#include "engine/system/Format.h"
#include "game/shell/text/LanguageHelper.h"

#include <algorithm>

namespace {

/// Spanish leaves a number of four digits whole: 1500, but 12.000.
constexpr eLanguage FourDigitsWhole[] = {eLanguage::Es};

} // namespace

std::string NumberText::grouped(std::int64_t value, eLanguage language)
{
    const bool hasFourDigits = (value >= 1000 && value < 10'000) || (value <= -1000 && value > -10'000);
    if (hasFourDigits && std::ranges::count(FourDigitsWhole, language) > 0)
        return engine::toText(value);

    const std::string english = engine::toText(value, "#,##0");
    std::string text;
    for (const char c : english) {
        if (c == ',')
            text += groupSeparator(language);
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
    return AllLanguages[static_cast<int>(language)].thousands;
}
