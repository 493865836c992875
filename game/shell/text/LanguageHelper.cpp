#include "game/shell/text/LanguageHelper.h"

#include "engine/system/Locale.h"
#include "game/shell/settings/GameSettings.h"

namespace {

struct Language {
    const char* name;
    const char* tag;
};

constexpr Language Languages[LanguageHelper::LanguageCount] = {
    {"Kr", "ko"}, {"En", "en"}, {"Jp", "ja"}, {"Cn", "zh-cn"}, {"Tw", "zh-tw"}, {"Vn", "vi"},
    {"Th", "th"}, {"Ru", "ru"}, {"Id", "id"}, {"Ni", "nl"},    {"It", "it"},    {"Pt", "pt"},
    {"Tr", "tr"}, {"Hi", "hi"}, {"De", "de"}, {"My", "ms"},    {"Es", "es"},    {"Fr", "fr"},
};

} // namespace

eLanguage LanguageHelper::appLanguage()
{
    return GameSettings::instance().app().language;
}

eLanguage LanguageHelper::getDeviceLanguage()
{
    const Locale locale = Locale::current();
    if (locale.language == "zh" && !locale.script.empty())
        return locale.script == "Hant" ? eLanguage::Tw : eLanguage::Cn;
    for (int i = 0; i < LanguageCount; ++i)
        if (locale.language == Languages[i].tag)
            return static_cast<eLanguage>(i);
    return eLanguage::En;
}

bool LanguageHelper::isCheckChineseSimplified()
{
    return getDeviceLanguage() == eLanguage::Cn || appLanguage() == eLanguage::Cn;
}

const char* LanguageHelper::tagOf(eLanguage language)
{
    return Languages[static_cast<int>(language)].tag;
}

const char* nameOf(eLanguage language)
{
    return Languages[static_cast<int>(language)].name;
}

std::string UtilLocale::GetLanguageCode()
{
    return Locale::current().language;
}

std::string UtilLocale::GetCountryCode()
{
    return Locale::current().country;
}
