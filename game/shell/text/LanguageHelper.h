#pragma once

#include "game/shell/text/StringIds.h"

#include <iosfwd>
#include <iterator>
#include <string>

/// Which language the game speaks.
class LanguageHelper {
public:
    static constexpr int LanguageCount = static_cast<int>(std::size(AllLanguages));

    /// The one in the game settings.
    static eLanguage appLanguage();
    /// English when the game does not have the device's language.
    static eLanguage getDeviceLanguage();
    static bool isCheckChineseSimplified();
    /// Such as "en" or "zh-tw".
    static const char* tagOf(eLanguage language);
};

/// Such as "En": the name of its file in content/Strings.
const char* nameOf(eLanguage language);
/// Writes the name, so that a failed check or a test's name reads "Ru", not a raw byte.
std::ostream& operator<<(std::ostream& out, eLanguage language);

/// The device's locale; a code that it lacks is empty.
class UtilLocale {
public:
    static std::string GetLanguageCode();
    static std::string GetCountryCode();
};
