#pragma once

#include "engine/core/Fields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

/// A saved game's file in the cloud folder: this header as one line of JSON, then the data.
struct SavedGameFile {
    std::int64_t playedTime = 0;
    std::string description;
    std::int64_t size = 0;
    std::string data;

    /// Throws engine::FieldError when the bytes are no such file.
    static SavedGameFile parse(std::string_view bytes);
    /// The bytes of the file.
    std::string text() const;

    void describe(engine::Fields& fields);
};

} // namespace services
