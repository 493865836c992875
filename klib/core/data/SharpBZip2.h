#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KLib {

/// The bzip2 codec. What is not a whole bzip2 stream throws std::runtime_error.
class SharpBZip2 {
public:
    using Bytes = std::vector<std::uint8_t>;

    static Bytes Compress(std::span<const std::uint8_t> data);
    static Bytes Decompress(std::span<const std::uint8_t> data);
    /// From the Base64 of a stream to the text in it.
    static std::string Decompress(std::string_view data);
};

} // namespace KLib
