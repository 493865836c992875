/*
 * Fetches texts by id from LocalManager, keeps numbers on one line with their units, and wraps
 * text in colour tags. The templated `get` in the header fills a text's placeholders and passes
 * the result through `joinNumbersToUnits`, while the plain `get` returns the stored text as it is.
 * Both `getRichText` forms end in the `richText` pattern, the Color one after turning its channels
 * into hex digits.
 */
#include "game/shell/text/StringHelper.h"

#include "game/shell/text/LocalManager.h"

const std::string& StringHelper::get(KLib::IntKey stringid)
{
    return LocalManager::instance().getText(stringid.value);
}

std::string StringHelper::joinNumbersToUnits(std::string text)
{
    // In UTF-8 this takes two bytes, so each replacement makes the text one byte longer. The
    // search goes on at `space + 1`, the second of the two, which is not a plain space, so nothing
    // is replaced twice.
    constexpr std::string_view noBreakSpace = "\u00A0";
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Letters of any script, or a per cent sign.
    const auto startsUnit = [](char c) {
        // Bytes from 0x80 up belong to non-ASCII characters in UTF-8. The cast is needed because a
        // plain char may be signed, and such bytes would then compare as negative.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80 || c == '%';
    };
    for (std::size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', space + 1)) {
        // `end` walks back over closing tags while `space` stays put. In "<b>4</b> sec" it moves
        // from the space to just after the 4, so the digit test sees the 4 and not the ">".
        std::size_t end = space;
        while (end > 0 && text[end - 1] == '>') {
            const std::size_t tag = text.rfind("</", end - 1);
            // A "<" between the "</" and this ">" means that the ">" ends some other tag. In
            // "5</b><i> x" the last tag before the space is an opening one, so the walk stops
            // there and the space stays plain.
            if (tag == std::string::npos || text.find('<', tag + 1) < end - 1)
                break;
            end = tag;
        }
        if (end > 0 && isDigit(text[end - 1]) && space + 1 < text.size() && startsUnit(text[space + 1]))
            text.replace(space, 1, noBreakSpace);
    }
    return text;
}

std::string StringHelper::getRichText(std::string_view hexColor, std::string_view text)
{
    return format(richText, hexColor, text);
}

std::string StringHelper::getRichText(Color color, std::string_view text)
{
    // A channel of 0.5 gives 127.5, which rounds to 128 and prints as "80". Clamping keeps each
    // channel at two digits, and alpha is left out, so the result has six digits.
    const auto byte = [](float channel) { return std::lround(clamp01(channel) * 255); };
    return getRichText(format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b)), text);
}
