#pragma once

#include <string_view>

// Every language of the game, in the order of the string table's columns: its member of eLanguage, which is also the
// name of its file in content/Strings, its locale tag, what stands between the thousands of a shown number (U+202F
// is a narrow space that no line breaks at), what stands before its decimals, the least number that is grouped
// (10000 where four digits stay whole), and how a store of that language writes a price in US dollars ("{0}" is the
// amount, U+00A0 a space that no line breaks at). A new language is one line at the end and its strings file; the game,
// the bake, the check and the tests all take their lists from here.
#define LUREWICK_LANGUAGES(LANGUAGE)                                                                                   \
    LANGUAGE(Kr, "ko", ",", ".", 1000, "US${0}")                                                                       \
    LANGUAGE(En, "en", ",", ".", 1000, "${0}")                                                                         \
    LANGUAGE(Jp, "ja", ",", ".", 1000, "${0}")                                                                         \
    LANGUAGE(Cn, "zh-cn", ",", ".", 1000, "US${0}")                                                                    \
    LANGUAGE(Tw, "zh-tw", ",", ".", 1000, "US${0}")                                                                    \
    LANGUAGE(Vn, "vi", ".", ",", 1000, "{0}\u00A0US$")                                                                 \
    LANGUAGE(Th, "th", ",", ".", 1000, "US${0}")                                                                       \
    LANGUAGE(Ru, "ru", "\u202F", ",", 1000, "{0}\u00A0$")                                                              \
    LANGUAGE(Id, "id", ".", ",", 1000, "US${0}")                                                                       \
    LANGUAGE(Ni, "nl", ".", ",", 1000, "US$\u00A0{0}")                                                                 \
    LANGUAGE(It, "it", ".", ",", 1000, "{0}\u00A0USD")                                                                 \
    LANGUAGE(Pt, "pt", ".", ",", 1000, "US$\u00A0{0}")                                                                 \
    LANGUAGE(Tr, "tr", ".", ",", 1000, "${0}")                                                                         \
    LANGUAGE(Hi, "hi", ",", ".", 1000, "${0}")                                                                         \
    LANGUAGE(De, "de", ".", ",", 1000, "{0}\u00A0$")                                                                   \
    LANGUAGE(My, "ms", ",", ".", 1000, "US${0}")                                                                       \
    LANGUAGE(Es, "es", ".", ",", 10000, "{0}\u00A0US$")                                                                \
    LANGUAGE(Fr, "fr", "\u202F", ",", 1000, "{0}\u00A0$US")

/// The languages, in the order of the string table's columns.
enum class eLanguage {
#define LUREWICK_LANGUAGE_MEMBER(name, tag, thousands, decimal, groupedFrom, dollars) name,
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
    /// The least number whose thousands are set apart: 1000 in English (1,500), 10000 in Spanish (1500, but 12.000).
    int groupedFrom;
    /// Such as "${0}" in English and "{0} $" in German.
    std::string_view dollars;
};

/// Indexed by eLanguage.
inline constexpr LanguageEntry AllLanguages[] = {
#define LUREWICK_LANGUAGE_ENTRY(name, tag, thousands, decimal, groupedFrom, dollars)                                   \
    {eLanguage::name, #name, tag, thousands, decimal, groupedFrom, dollars},
    LUREWICK_LANGUAGES(LUREWICK_LANGUAGE_ENTRY)
#undef LUREWICK_LANGUAGE_ENTRY
};
