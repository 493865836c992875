#pragma once

#include <string_view>

// Every language of the game, in the order of the string table's columns: its member of eLanguage, which is also the
// name of its file in content/Strings, its locale tag, what stands between the thousands of a shown number (U+202F
// is a narrow space that no line breaks at), and what stands before its decimals. A new language is one line at the end
// and its strings file; the game, the bake, the check and the tests all take their lists from here.
#define LUREWICK_LANGUAGES(LANGUAGE)                                                                                   \
    LANGUAGE(Kr, "ko", ",", ".")                                                                                       \
    LANGUAGE(En, "en", ",", ".")                                                                                       \
    LANGUAGE(Jp, "ja", ",", ".")                                                                                       \
    LANGUAGE(Cn, "zh-cn", ",", ".")                                                                                    \
    LANGUAGE(Tw, "zh-tw", ",", ".")                                                                                    \
    LANGUAGE(Vn, "vi", ".", ",")                                                                                       \
    LANGUAGE(Th, "th", ",", ".")                                                                                       \
    LANGUAGE(Ru, "ru", "\u202F", ",")                                                                                  \
    LANGUAGE(Id, "id", ".", ",")                                                                                       \
    LANGUAGE(Ni, "nl", ".", ",")                                                                                       \
    LANGUAGE(It, "it", ".", ",")                                                                                       \
    LANGUAGE(Pt, "pt", ".", ",")                                                                                       \
    LANGUAGE(Tr, "tr", ".", ",")                                                                                       \
    LANGUAGE(Hi, "hi", ",", ".")                                                                                       \
    LANGUAGE(De, "de", ".", ",")                                                                                       \
    LANGUAGE(My, "ms", ",", ".")                                                                                       \
    LANGUAGE(Es, "es", ".", ",")                                                                                       \
    LANGUAGE(Fr, "fr", "\u202F", ",")

/// The languages, in the order of the string table's columns.
enum class eLanguage {
#define LUREWICK_LANGUAGE_MEMBER(name, tag, thousands, decimal) name,
    LUREWICK_LANGUAGES(LUREWICK_LANGUAGE_MEMBER)
#undef LUREWICK_LANGUAGE_MEMBER
};

struct LanguageEntry {
    eLanguage language;
    /// Such as "En": the name of its file in content/Strings, and of its column.
    std::string_view name;
    /// Such as "en" or "zh-tw".
    std::string_view tag;
    /// Such as "," in English and "." in German.
    std::string_view thousands;
    /// Such as "." in English and "," in German.
    std::string_view decimal;
};

/// Indexed by eLanguage.
inline constexpr LanguageEntry AllLanguages[] = {
#define LUREWICK_LANGUAGE_ENTRY(name, tag, thousands, decimal) {eLanguage::name, #name, tag, thousands, decimal},
    LUREWICK_LANGUAGES(LUREWICK_LANGUAGE_ENTRY)
#undef LUREWICK_LANGUAGE_ENTRY
};
