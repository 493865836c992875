/*
 * Packs and unpacks bzip2 data with libbz2. Compress works in one call on a buffer of worst-case
 * size, while Decompress streams through a fixed chunk because the plain size is not known
 * beforehand. The text overload decodes Base64 and hands the bytes to the streaming one. Failures
 * surface as std::runtime_error.
 */
#include "klib/core/data/SharpBZip2.h"

#include "klib/core/data/Base64.h"

#include <bzlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace KLib {

namespace {

// In units of 100,000 bytes: the library sorts blocks of up to 300,000 bytes, and a higher level
// would cost more memory.
constexpr int BlockSizeLevel = 3;

/// The library takes its input as mutable text, though it never writes to it.
char* asChars(std::span<const std::uint8_t> bytes)
{
    // An empty span may hold a null pointer, which the library refuses as a parameter, so empty
    // data points at this byte instead.
    static char nothing;
    return bytes.empty() ? &nothing : const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
}

void require(bool condition)
{
    if (!condition)
        throw std::runtime_error("The data is not a whole bzip2 stream");
}

} // namespace

SharpBZip2::Bytes SharpBZip2::Compress(std::span<const std::uint8_t> data)
{
    // The worst case that the library documents.
    auto size = static_cast<unsigned>(data.size() + data.size() / 100 + 600);
    Bytes packed(size);
    // The size goes in as the room available and comes out as the length written, which the resize
    // below relies on.
    if (BZ2_bzBuffToBuffCompress(asChars(packed), &size, asChars(data), static_cast<unsigned>(data.size()),
                                 BlockSizeLevel, 0, 0) != BZ_OK)
        throw std::runtime_error("The data cannot be compressed");
    packed.resize(size);
    return packed;
}

SharpBZip2::Bytes SharpBZip2::Decompress(std::span<const std::uint8_t> data)
{
    bz_stream stream{};
    require(BZ2_bzDecompressInit(&stream, 0, 0) == BZ_OK);
    // Made only after init has succeeded; from here on the stream is released on every way out, a
    // throw from require included.
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> closer(&stream, BZ2_bzDecompressEnd);
    stream.next_in = asChars(data);
    stream.avail_in = static_cast<unsigned>(data.size());

    Bytes plain;
    std::array<char, 16384> chunk;
    // A plain text of 40,000 bytes takes three rounds: 16,384, 16,384 and 7,232, the last with
    // BZ_STREAM_END.
    for (int result = BZ_OK; result != BZ_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        result = BZ2_bzDecompress(&stream);
        // Room to spare before the end means that the input ran out.
        require(result == BZ_STREAM_END || (result == BZ_OK && stream.avail_out == 0));
        // The library moves next_out past the last byte it wrote, so it marks the end of this
        // round's output.
        plain.insert(plain.end(), chunk.data(), stream.next_out);
    }
    return plain;
}

std::string SharpBZip2::Decompress(std::string_view data)
{
    const std::string packed = decodeBase64(data).value_or("");
    // The conversion to Bytes picks the span overload; passing the string itself would call this
    // function again without end.
    const Bytes plain = Decompress(Bytes(packed.begin(), packed.end()));
    return {plain.begin(), plain.end()};
}

} // namespace KLib
