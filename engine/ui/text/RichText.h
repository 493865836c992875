#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

/// A text split into its characters and what its tags say about them. Whatever is not a well-formed <color=#..>,
/// <b> or <size=..>, or the end of an open one, is ordinary text.
struct RichText {
    enum class Tag { Color, Bold, Size };

    /// Bytes of `plain`. A span comes before those nested in it.
    struct Span {
        Tag tag;
        size_t begin = 0, end = std::string::npos;
        Color color;
        float size = 0;
    };

    static RichText parse(std::string_view text);

    std::string plain;
    std::vector<Span> spans;
};

} // namespace engine
