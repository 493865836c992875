#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The language that the player's desktop is set to. Any part can be empty; all are for "C" and "POSIX".
struct Locale {
    std::string language; ///< Lower case: "pt".
    std::string script;   ///< "Hans" or "Hant". For Chinese it follows from the country when it is not named.
    std::string country;  ///< Upper case: "BR".

    /// Reads names such as "pt_BR.UTF-8", "de_DE@euro" and "zh-Hant".
    static Locale parse(std::string_view name);
    /// From the first of LC_ALL, LC_MESSAGES and LANG that is set. The locale need not be installed.
    static Locale current();

    bool operator==(const Locale&) const = default;
};

} // namespace engine
