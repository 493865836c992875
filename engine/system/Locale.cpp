/*
 * Turns a POSIX locale name or a language tag into language, script and country, by cutting off
 * the encoding or modifier and splitting the rest at underscores and hyphens. current() hands the
 * first non-empty environment variable to parse().
 */
#include "engine/system/Locale.h"

#include "engine/system/Files.h"

#include <algorithm>

namespace engine {
namespace {

/// The text with its first `upperCount` letters in upper case and the rest in lower case.
std::string withCase(std::string_view text, std::size_t upperCount)
{
    // Only ASCII letters change, whatever the process locale is; "hANT" with a count of 1 gives
    // "Hant".
    std::string result;
    for (const char c : text) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        const bool raise = result.size() < upperCount && lower >= 'a' && lower <= 'z';
        result += raise ? static_cast<char>(lower - 'a' + 'A') : lower;
    }
    return result;
}

} // namespace

Locale Locale::parse(std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        return {};

    Locale locale;
    while (!name.empty()) {
        const std::string_view part = name.substr(0, name.find_first_of("_-"));
        if (locale.language.empty())
            locale.language = withCase(part, 0);
        else if (part.size() == 4)
            locale.script = withCase(part, 1);
        else
            locale.country = withCase(part, part.size());
        // The last part has no separator behind it, so the step is capped at what is left.
        name.remove_prefix(std::min(part.size() + 1, name.size()));
    }

    // "zh_TW" gives "Hant" and "zh_CN" gives "Hans", while a bare "zh" keeps an empty script.
    if (locale.language == "zh" && locale.script.empty() && !locale.country.empty()) {
        const bool isTraditional = locale.country == "TW" || locale.country == "HK" || locale.country == "MO";
        locale.script = isTraditional ? "Hant" : "Hans";
    }
    return locale;
}

Locale Locale::current()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string name = environmentVariable(variable); !name.empty())
            return parse(name);
    }
    return {};
}

} // namespace engine
