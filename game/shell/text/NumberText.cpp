#include "game/shell/text/NumberText.h"

#include "engine/system/Format.h"
#include "game/shell/text/LanguageHelper.h"

std::string NumberText::grouped(std::int64_t value, eLanguage language)
{
    const int groupedFrom = AllLanguages[static_cast<int>(language)].groupedFrom;
    if (value > -groupedFrom && value < groupedFrom)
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
