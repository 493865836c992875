#pragma once

#include "game/shell/text/StringIds.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as a player of each language reads them, with the digits grouped in thousands and the decimals after the
/// language's own mark. The game keeps its own table, as the system's locale data may not be there. Only what is shown
/// goes through it: saves, tables and logs keep their plain digits.
class NumberText {
public:
    /// "20,600" in English, "20.600" in German, "20 600" with a narrow no-break space in French and Russian. The
    /// separator never lets a line break inside the number.
    static std::string grouped(std::int64_t value, eLanguage language);
    /// In the language of the game's settings.
    static std::string grouped(std::int64_t value);

    /// "13.6" in English, "13,6" in German and Russian; at most seven significant digits, so float noise does not
    /// show ("15", not "15.000001"), and grouped as `grouped` groups.
    static std::string decimal(float value, eLanguage language);
    /// In the language of the game's settings.
    static std::string decimal(float value);

    /// What stands between the groups.
    static std::string_view groupSeparator(eLanguage language);
};
