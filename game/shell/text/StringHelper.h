#pragma once

#include "game/Prelude.h"
#include "game/shell/text/StringIds.h"
#include "klib/core/IntKey.h"

/// The texts that the player reads, by eString or by plain id.
class StringHelper {
public:
    static constexpr const char* richText = "<color=#{0}>{1}</color>";

    /// Throws when the table has no such text.
    static const std::string& get(KLib::IntKey stringid);

    /// The text with its placeholders filled; a number that fills one keeps its unit on its line.
    static std::string get(KLib::IntKey stringid, const auto& first, const auto&... rest)
    {
        return joinNumbersToUnits(engine::format(get(stringid), first, rest...));
    }

    /// Makes each space between a number and the word after it, its unit, a no-break one: "4 sec." never ends a
    /// line with the 4. Closing tags between the two count as nothing.
    static std::string joinNumbersToUnits(std::string text);

    /// `hexColor` is six or eight digits without "#".
    static std::string getRichText(std::string_view hexColor, std::string_view text);
    static std::string getRichText(Color color, std::string_view text);
};
