#pragma once

#include <string_view>

// Every language of the game, in the order of the string table's columns: its member of eLanguage, which is also the
// name of its file in content/Strings, and its locale tag. A new language is one line at the end and its strings file;
// the game, the bake, the check and the tests all take their lists from here.
#define LUREWICK_LANGUAGES(LANGUAGE)                                                                                   \
    LANGUAGE(Kr, "ko")                                                                                                 \
    LANGUAGE(En, "en")                                                                                                 \
    LANGUAGE(Jp, "ja")                                                                                                 \
    LANGUAGE(Cn, "zh-cn")                                                                                              \
    LANGUAGE(Tw, "zh-tw")                                                                                              \
    LANGUAGE(Vn, "vi")                                                                                                 \
    LANGUAGE(Th, "th")                                                                                                 \
    LANGUAGE(Ru, "ru")                                                                                                 \
    LANGUAGE(Id, "id")                                                                                                 \
    LANGUAGE(Ni, "nl")                                                                                                 \
    LANGUAGE(It, "it")                                                                                                 \
    LANGUAGE(Pt, "pt")                                                                                                 \
    LANGUAGE(Tr, "tr")                                                                                                 \
    LANGUAGE(Hi, "hi")                                                                                                 \
    LANGUAGE(De, "de")                                                                                                 \
    LANGUAGE(My, "ms")                                                                                                 \
    LANGUAGE(Es, "es")                                                                                                 \
    LANGUAGE(Fr, "fr")

/// The languages, in the order of the string table's columns.
enum class eLanguage {
#define LUREWICK_LANGUAGE_MEMBER(name, tag) name,
    LUREWICK_LANGUAGES(LUREWICK_LANGUAGE_MEMBER)
#undef LUREWICK_LANGUAGE_MEMBER
};

struct LanguageEntry {
    eLanguage language;
    /// Such as "En": the name of its file in content/Strings, and of its column.
    std::string_view name;
    /// Such as "en" or "zh-tw".
    std::string_view tag;
};

/// Indexed by eLanguage.
inline constexpr LanguageEntry AllLanguages[] = {
#define LUREWICK_LANGUAGE_ENTRY(name, tag) {eLanguage::name, #name, tag},
    LUREWICK_LANGUAGES(LUREWICK_LANGUAGE_ENTRY)
#undef LUREWICK_LANGUAGE_ENTRY
};
