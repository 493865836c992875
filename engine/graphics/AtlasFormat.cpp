/*
 * Names the fields of the index and codes pixels as stretches, each a header word and its pixels.
 * packPixels() walks the picture once, pulling out long runs and gathering what lies between them
 * into literal stretches. unpackPixels() reverses this and gives nothing unless the input fills
 * the picture exactly.
 */
#include "engine/graphics/AtlasFormat.h"

#include <cstring>

namespace engine::atlas {

namespace {

// Each stretch begins with its length. With this bit set one pixel follows, to be repeated; without, all of them.
constexpr std::uint32_t RunBit = 1u << 31;
// A run costs two words and may split a literal, which costs another header, so a run of 3 would
// save nothing.
constexpr size_t ShortestRun = 6;
constexpr size_t Word = sizeof(std::uint32_t);

void append(std::string& out, const std::uint32_t* words, size_t count)
{
    out.append(reinterpret_cast<const char*>(words), count * Word);
}

} // namespace

void SpriteEntry::describe(Fields& fields)
{
    fields("name", name);
    fields("size", size);
    fields("pivot", pivot);
    fields("content", content);
    fields("border", border);
    fields("width", width);
    fields("height", height);
    fields("offsets", offsets);
}

void Atlas::describe(Fields& fields)
{
    fields("path", path);
    fields("fingerprint", fingerprint);
    fields("sprites", sprites);
}

std::string packPixels(std::span<const std::uint32_t> pixels)
{
    std::string out;
    const std::uint32_t* const end = pixels.data() + pixels.size();
    const std::uint32_t* unwritten = pixels.data();
    const auto writeUpTo = [&](const std::uint32_t* stop) {
        // Two runs may meet with nothing between them; unpackPixels() refuses a header of length
        // 0.
        if (const auto length = static_cast<std::uint32_t>(stop - unwritten)) {
            append(out, &length, 1);
            append(out, unwritten, length);
        }
    };
    for (const std::uint32_t *start = unwritten, *stop = start; start != end; start = stop) {
        while (stop != end && *stop == *start)
            ++stop;
        // `unwritten` stays behind, so these pixels join the next literal stretch.
        if (static_cast<size_t>(stop - start) < ShortestRun)
            continue;
        writeUpTo(start);
        // A, six times B, then C becomes six words: 1, A, RunBit | 6, B, 1, C.
        const std::uint32_t run[] = {RunBit | static_cast<std::uint32_t>(stop - start), *start};
        append(out, run, 2);
        unwritten = stop;
    }
    writeUpTo(end);
    return out;
}

std::optional<std::vector<std::uint8_t>> unpackPixels(std::string_view packed, size_t count)
{
    std::vector<std::uint8_t> pixels(count * Word);
    const char* in = packed.data();
    const char* const inEnd = in + packed.size();
    std::uint8_t* out = pixels.data();
    std::uint8_t* const outEnd = out + pixels.size();
    while (static_cast<size_t>(inEnd - in) >= Word) {
        std::uint32_t header;
        std::memcpy(&header, in, Word);
        in += Word;
        const size_t bytes = (header & ~RunBit) * Word;
        const size_t stored = header & RunBit ? Word : bytes;
        if (bytes == 0 || stored > static_cast<size_t>(inEnd - in) || bytes > static_cast<size_t>(outEnd - out))
            return std::nullopt;
        std::memcpy(out, in, stored);
        // A literal is complete already. A run doubles what is filled: for 5 pixels, 4 bytes grow
        // to 8 and 16, then the last 4 are added.
        for (size_t filled = stored; filled < bytes; filled *= 2)
            std::memcpy(out + filled, out, filled * 2 > bytes ? bytes - filled : filled);
        in += stored;
        out += bytes;
    }
    // Catches one to three stray bytes at the end as well as a picture left short.
    if (in != inEnd || out != outEnd)
        return std::nullopt;
    return pixels;
}

} // namespace engine::atlas
