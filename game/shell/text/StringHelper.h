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

    /// The text with its placeholders filled.
    static std::string get(KLib::IntKey stringid, const auto& first, const auto&... rest)
    {
        return engine::format(get(stringid), first, rest...);
    }

    /// `hexColor` is six or eight digits without "#".
    static std::string getRichText(std::string_view hexColor, std::string_view text);
    static std::string getRichText(Color color, std::string_view text);
};
