#include "tools/check/StringRules.h"
#include "engine/system/Files.h"
#include "engine/ui/text/RichText.h"
#include "game/data/tables/GearTables.h"
#include "game/data/tables/GoalTables.h"
#include "game/shell/constants/Names.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/shell/text/StringIds.h"

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using Texts = OrderedMap<int, std::string>;
using Placeholders = std::set<int>;

constexpr int MaxArguments = 10;

/// The arguments that a text uses, or nothing when it is no valid pattern.
std::optional<Placeholders> placeholdersOf(const std::string& text)
{
    try {
        std::vector<FormatArg> arguments(MaxArguments, FormatArg(1));
        const std::string plain = vformat(text, arguments);
        Placeholders used;
        for (int i = 0; i < MaxArguments; ++i) {
            arguments[i] = FormatArg(2);
            if (vformat(text, arguments) != plain)
                used.insert(i);
            arguments[i] = FormatArg(1);
        }
        return used;
    } catch (const FormatError&) {
        return {};
    }
}

/// How a valid pattern writes each of its arguments, such as "{0:N0}", by argument.
std::map<int, std::set<std::string>> placeholderForms(std::string_view text)
{
    std::map<int, std::set<std::string>> forms;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "{{" || text.substr(at, 2) == "}}") {
            ++at;
        } else if (text[at] == '{') {
            const std::size_t end = text.find('}', at);
            if (end == std::string_view::npos)
                break;
            forms[std::atoi(text.data() + at + 1)].emplace(text.substr(at, end - at + 1));
            at = end;
        }
    }
    return forms;
}

std::string joined(const std::set<std::string>& forms)
{
    std::string text;
    for (const std::string& form : forms)
        text += (text.empty() ? "" : " and ") + form;
    return text;
}

std::string fileOf(eLanguage language)
{
    return format("Strings/{0}.json", language);
}

/// Whether the text holds the stars of the grade with no star next to them.
bool namesGrade(std::string_view text, int grade)
{
    const std::string_view star = eStringGrade::get(1);
    for (std::size_t at = 0; (at = text.find(star, at)) != std::string_view::npos;) {
        int run = 0;
        for (; text.substr(at, star.size()) == star; at += star.size())
            ++run;
        if (run == grade)
            return true;
    }
    return false;
}

/// The kind of step that a tutorial's template makes, from it or the templates that it extends: "TapTutorial",
/// "FocusTapTutorial", "ClickTutorial" and so on. Empty when none says.
std::string stepKindOf(const std::filesystem::path& contentDir, std::string path)
{
    for (int depth = 0; depth < 8; ++depth) {
        const auto text = readFile((contentDir / (path + ".json")).string());
        if (!text)
            return {};
        const Json json = Json::parse(*text, nullptr, false);
        if (!json.is_object())
            return {};
        for (const auto& [key, value] : json.items())
            if (key.ends_with("Tutorial"))
                return key;
        if (!json.contains("extends") || !json["extends"].is_string())
            return {};
        path = json["extends"].get<std::string>();
    }
    return {};
}

/// Latin letters alike in either case, so that the words may begin a sentence.
std::string folded(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; });
    return text;
}

} // namespace

std::set<int> checkStrings(TableSources& sources)
{
    const auto require = [&](bool holds, eLanguage language, int id, std::string_view rule) {
        if (!holds)
            sources.faults.push_back(format("{0}: {1}: {2}", fileOf(language), id, rule));
    };

    const auto english = sources.read<Texts>(fileOf(eLanguage::En));
    std::set<int> ids;
    for (const auto& [id, text] : english) {
        ids.insert(id);
        require(id > 0 && !text.empty(), eLanguage::En, id, "needs an id above 0 and a text");
        require(placeholdersOf(text).has_value(), eLanguage::En, id, "has a malformed placeholder");
    }

    const auto requireArguments = [&](eString name, const Placeholders& expected, std::string_view rule) {
        const int id = static_cast<int>(name);
        require(english.contains(id) && placeholdersOf(*english.find(id)) == expected, eLanguage::En, id, rule);
    };
    requireArguments(eString::MsgAcquire, {0}, "takes only {0}");
    requireArguments(eString::OpenMapCondition, {0, 1}, "takes {0} the fish and {1} the map");

    for (int i = 0; i < LanguageHelper::LanguageCount; ++i) {
        const auto language = static_cast<eLanguage>(i);
        if (language == eLanguage::En)
            continue;
        // Without its file a language would show English throughout.
        if (!std::filesystem::exists(sources.contentDir() / fileOf(language))) {
            sources.faults.push_back(fileOf(language) + ": is missing, and the game speaks this language");
            continue;
        }
        const auto texts = sources.read<Texts>(fileOf(language));
        for (const auto& [id, original] : english) {
            const std::string* text = texts.find(id);
            require(text && !text->empty(), language, id, "is missing");
            const bool hasArguments = text && placeholdersOf(*text) == placeholdersOf(original);
            require(!text || hasArguments, language, id, "must have the placeholders of the English text");
            // The style is part of the placeholder: a caller that passes the number itself counts on N0 to group it.
            if (hasArguments) {
                auto englishForms = placeholderForms(original);
                for (const auto& [argument, forms] : placeholderForms(*text))
                    require(forms == englishForms[argument], language, id,
                            format("writes {0} where the English text writes {1}", joined(forms),
                                   joined(englishForms[argument])));
            }
        }
        for (const auto& [id, text] : texts)
            require(ids.contains(id), language, id, "has no English text");
    }
    return ids;
}

void checkBaitTexts(TableSources& sources)
{
    // The refusal names the grade of the bait that a fish wants, so a bait's description must name the same grade.
    for (int i = 0; i < LanguageHelper::LanguageCount; ++i) {
        const auto language = static_cast<eLanguage>(i);
        if (!std::filesystem::exists(sources.contentDir() / fileOf(language)))
            continue;
        const auto texts = sources.read<Texts>(fileOf(language));
        for (const OptionItemRow* item : sources.rows<OptionItemRow>()) {
            const std::string* text = texts.find(item->descId);
            if (item->eAbilityType == eAbilityType::BaitGrade && text &&
                !namesGrade(*text, static_cast<int>(item->abilityValue)))
                sources.faults.push_back(format("{0}: {1}: must name the bait's own grade, {2}", fileOf(language),
                                                item->descId, eStringGrade::get(static_cast<int>(item->abilityValue))));
        }
    }
}

void checkTutorialTexts(TableSources& sources)
{
    // A step that shows a control but ends on a tap anywhere would have the player press the control in vain, unless
    // its words say that a tap goes on.
    std::vector<const TutorialRow*> showing;
    for (const TutorialRow* step : sources.rows<TutorialRow>())
        if (step->tagName != "null" && step->descId > 0 &&
            stepKindOf(sources.contentDir(), "Tutorial/" + step->prefabName) == "FocusTapTutorial")
            showing.push_back(step);
    const int tapToGoOn = static_cast<int>(eString::TapToGoOn);
    for (int i = 0; i < LanguageHelper::LanguageCount; ++i) {
        const auto language = static_cast<eLanguage>(i);
        if (!std::filesystem::exists(sources.contentDir() / fileOf(language)))
            continue;
        const auto texts = sources.read<Texts>(fileOf(language));
        const std::string* words = texts.find(tapToGoOn);
        if (!words || words->empty())
            continue;
        for (const TutorialRow* step : showing)
            if (const std::string* text = texts.find(step->descId);
                text && folded(RichText::parse(*text).plain).find(folded(*words)) == std::string::npos)
                sources.faults.push_back(format("{0}: {1}: shows a control that a tap does not press, so it must say "
                                                "\"{2}\" ({3})",
                                                fileOf(language), step->descId, *words, tapToGoOn));
    }
}
