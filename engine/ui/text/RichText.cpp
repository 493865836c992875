/*
 * Splits tagged text in one pass into plain characters and spans, whose ends are byte positions in
 * the plain text built so far. A tag either opens a span or closes the latest open one of its
 * kind; failing both, its characters are kept.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>
#include <ranges>

namespace engine {
namespace {

using Tag = RichText::Tag;

constexpr float LargestSize = 500;

std::optional<RichText::Span> opening(std::string_view tag)
{
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b")
        return RichText::Span{.tag = Tag::Bold};
    if (tag.starts_with("color="))
        if (const auto color = Color::parse(value))
            return RichText::Span{.tag = Tag::Color, .color = *color};
    if (tag.starts_with("size=")) {
        float size = 0;
        const char* end = value.data() + value.size();
        // The whole value must be a number, so "12px" is refused. An empty value leaves the size
        // at 0 and fails the range.
        if (std::from_chars(value.data(), end, size).ptr == end && size >= 1 && size <= LargestSize)
            return RichText::Span{.tag = Tag::Size, .size = size};
    }
    return std::nullopt;
}

bool closes(std::string_view tag, const RichText::Span& span)
{
    // In the order of the Tag enumerators, which index it.
    constexpr std::string_view Ends[] = {"/color", "/b", "/size"};
    return span.end == std::string::npos && tag == Ends[int(span.tag)];
}

bool applyTag(std::string_view tag, RichText& rich)
{
    if (auto span = opening(tag)) {
        span->begin = rich.plain.size();
        rich.spans.push_back(*span);
        return true;
    }
    // Only the kind must match, so tags may overlap: "</b>" can close a bold span while a later
    // size span stays open.
    for (RichText::Span& span : rich.spans | std::views::reverse) {
        if (closes(tag, span)) {
            span.end = rich.plain.size();
            return true;
        }
    }
    return false;
}

} // namespace

RichText RichText::parse(std::string_view text)
{
    RichText rich;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (end != std::string_view::npos && applyTag(text.substr(i + 1, end - i - 1), rich))
            i = end;
        else
            rich.plain += text[i];
    }
    // Spans left open run to the end of the text.
    for (Span& span : rich.spans)
        span.end = std::min(span.end, rich.plain.size());
    return rich;
}

} // namespace engine
