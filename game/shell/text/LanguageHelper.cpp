/*
 * Tells the language set in the game from the device's own, and turns an eLanguage into its tag or
 * name. The lookups index AllLanguages by the enum's value, which works because both are generated
 * from one list.
 */
#include "game/shell/text/LanguageHelper.h"

#include "engine/system/Locale.h"
#include "game/shell/settings/GameSettings.h"

#include <ostream>

eLanguage LanguageHelper::appLanguage()
{
    return GameSettings::instance().app().language;
}

eLanguage LanguageHelper::getDeviceLanguage()
{
    const Locale locale = Locale::current();
    // A bare "zh" matches no tag in the table, so the script decides: "Hant" gives Tw, another one
    // Cn.
    if (locale.language == "zh" && !locale.script.empty())
        return locale.script == "Hant" ? eLanguage::Tw : eLanguage::Cn;
    // The index is the enum's value: "ja" is found at 2, which is Jp.
    for (int i = 0; i < LanguageCount; ++i)
        if (locale.language == AllLanguages[i].tag)
            return static_cast<eLanguage>(i);
    return eLanguage::En;
}

bool LanguageHelper::isCheckChineseSimplified()
{
    // Either one is enough, so a device in simplified Chinese counts even while the game is set to
    // English.
    return getDeviceLanguage() == eLanguage::Cn || appLanguage() == eLanguage::Cn;
}

const char* LanguageHelper::tagOf(eLanguage language)
{
    // Each tag is a literal, so its view ends in a null character.
    return AllLanguages[static_cast<int>(language)].tag.data();
}

const char* nameOf(eLanguage language)
{
    return AllLanguages[static_cast<int>(language)].name.data();
}

std::ostream& operator<<(std::ostream& out, eLanguage language)
{
    return out << nameOf(language);
}

std::string UtilLocale::GetLanguageCode()
{
    return Locale::current().language;
}

std::string UtilLocale::GetCountryCode()
{
    return Locale::current().country;
}
