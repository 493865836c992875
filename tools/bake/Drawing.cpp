/*
 * Turns the text of an SVG into trimmed sprite pixels in two passes. GLib's markup parser first
 * gathers the attributes of the root and of the groups with a pivot, and finds what the bake
 * refuses. Then librsvg renders the whole file, and each of those groups again as a layer of its
 * own. All renders of a file use the same canvas size, and takeTrimmed records where the cut-out
 * part lay on it.
 */
#include "tools/bake/Drawing.h"

#include <librsvg/rsvg.h>

#include <map>
#include <sstream>

namespace bake {

namespace {

using engine::Rect;
using engine::Vec2;
using Attributes = std::map<std::string, std::string>;

/// What the bake needs to know of a file besides its looks.
struct Outline {
    Attributes root;
    std::vector<Attributes> parts;
    bool hasText = false;
    /// A data attribute on the root that the bake does not read.
    std::string unknown;
};

// Takes over the error and frees it before throwing, so the message is copied first. Only its
// first line is kept, as a fault takes one line.
void throwIfSet(GError* error)
{
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message.substr(0, message.find('\n')));
}

// The parser calls this for every opening tag. Its stack already holds the new element, so depth 1
// is the root and depth 2 a direct child of it.
void noteElement(GMarkupParseContext* context, const char* element, const char** names, const char** values, void* data,
                 GError**)
{
    Outline& outline = *static_cast<Outline*>(data);
    const std::string_view tag = element;
    // Comes before the depth check, so that text is found however deep it is nested.
    outline.hasText |= tag == "text";
    const guint depth = g_slist_length(const_cast<GSList*>(g_markup_parse_context_get_element_stack(context)));
    if (depth > 2)
        return;
    Attributes attributes;
    for (; *names; ++names, ++values)
        attributes[*names] = *values;
    if (depth == 1) {
        // A misspelt data attribute on the root thus becomes a fault instead of being ignored. The
        // loop has to run before the attributes are moved away.
        for (const auto& [name, value] : attributes)
            if (name.starts_with("data-") && name != "data-pivot" && name != "data-border" && name != "data-scale")
                outline.unknown = name;
        outline.root = std::move(attributes);
    } else if (tag == "g" && attributes.contains("id") && attributes.contains("data-pivot"))
        outline.parts.push_back(std::move(attributes));
}

Outline readOutline(const std::string& svg)
{
    Outline outline;
    const GMarkupParser parser{.start_element = noteElement};
    GMarkupParseContext* const context = g_markup_parse_context_new(&parser, {}, &outline, nullptr);
    GError* error = nullptr;
    // Only the end_parse call notices a document that stops with elements still open. It is
    // skipped after a failed parse, which has set the error already.
    if (g_markup_parse_context_parse(context, svg.data(), std::ssize(svg), &error))
        g_markup_parse_context_end_parse(context, &error);
    // Freed before anything below can throw.
    g_markup_parse_context_free(context);
    throwIfSet(error);
    if (outline.hasText)
        throw std::runtime_error("<text> looks different on every machine: draw it as paths");
    if (!outline.unknown.empty())
        throw std::runtime_error(outline.unknown + ": nothing reads it; the root takes data-pivot, data-border and "
                                                   "data-scale");
    return outline;
}

/// The `count` numbers of an attribute, or `fallback` when it is absent.
std::vector<float> numbers(const Attributes& attributes, const std::string& name, size_t count,
                           std::optional<std::vector<float>> fallback = {})
{
    const auto found = attributes.find(name);
    if (found == attributes.end() && fallback)
        return *fallback;
    // A missing attribute without a fallback reads as empty text, which then fails the count.
    std::istringstream text(found == attributes.end() ? "" : found->second);
    std::vector<float> values;
    for (float value; text >> value;)
        values.push_back(value);
    // Reading stops at the first thing that is not a number, and eof tells whether that was the
    // end. So "12px" is refused although 12 was read.
    if (values.size() != count || !text.eof())
        throw std::runtime_error(name + ": expected " + std::to_string(count) + (count == 1 ? " number" : " numbers"));
    return values;
}

// The attribute counts down from the top in the file's units, the result is a fraction that counts
// up from the bottom. In a 100 by 50 drawing, "25 10" gives 0.25 and 1 - 10 / 50 = 0.8. Without
// the attribute it is the centre.
Vec2 pivotOf(const Attributes& attributes, Vec2 size)
{
    const std::vector<float> pivot = numbers(attributes, "data-pivot", 2, {{size.x / 2, size.y / 2}});
    return {pivot[0] / size.x, 1 - pivot[1] / size.y};
}

/// Cuts off the empty margins, but for a thin one that lets filtered edges fade out.
void takeTrimmed(const std::vector<std::uint32_t>& argb, int width, int height, Drawing& drawing)
{
    constexpr int Margin = 2;
    // The box starts inside out, so the first visible pixel sets all four edges. Right and bottom
    // are exclusive.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (argb[y * width + x] >> 24) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
    // With no visible pixel the box is still inside out. Moving its start to 0 leaves a
    // transparent corner of at most 2 by 2 pixels instead of a negative size.
    if (bottom == 0)
        left = top = 0;
    left = std::max(0, left - Margin);
    top = std::max(0, top - Margin);
    right = std::min(width, right + Margin);
    bottom = std::min(height, bottom + Margin);

    drawing.entry.width = right - left;
    drawing.entry.height = bottom - top;
    const Vec2 whole(width, height);
    // The box as fractions of the whole canvas, with y upward. In a canvas 100 pixels high, rows
    // 10 to 40 become 0.6 to 0.9.
    drawing.entry.content = Rect::between(Vec2(left, height - bottom) / whole, Vec2(right, height - top) / whole);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // Cairo keeps a pixel as one native word with alpha on top, then red, green and blue.
            // Red and blue change places, so 0xff102030 becomes 0xff302010, whose little-endian
            // bytes run red, green, blue, alpha.
            const std::uint32_t pixel = argb[y * width + x];
            drawing.pixels.push_back(GUINT32_TO_LE((pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16));
        }
}

/// `layer` is "#id", or null for the whole file.
Drawing render(RsvgHandle* handle, const char* layer, engine::atlas::SpriteEntry entry, int width, int height)
{
    std::vector<std::uint32_t> argb(static_cast<size_t>(width) * height);
    // Cairo draws straight into argb, whose zeros are a transparent ground. The vector must
    // outlive the surface.
    cairo_surface_t* const surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                         CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* const context = cairo_create(surface);
    // Maps the file's units to pixels: a width of 100 with a data-scale of 2 fills 200.
    cairo_scale(context, width / double{entry.size.x}, height / double{entry.size.y});
    const RsvgRectangle viewport{0, 0, entry.size.x, entry.size.y};
    GError* error = nullptr;
    rsvg_handle_render_layer(handle, context, layer, &viewport, &error);
    // Both are released before an error is thrown, and destroying the surface finishes the drawing
    // before argb is read.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    throwIfSet(error);

    Drawing drawing{std::move(entry)};
    takeTrimmed(argb, width, height, drawing);
    return drawing;
}

} // namespace

std::vector<Drawing> renderSvg(const std::string& name, const std::string& svg)
{
    const Outline outline = readOutline(svg);
    const Vec2 size(numbers(outline.root, "width", 1)[0], numbers(outline.root, "height", 1)[0]);
    const Vec2 raster = glm::round(size * numbers(outline.root, "data-scale", 1, std::vector{1.f})[0]);
    // Checked while still floating point, since converting a value too large for an int is
    // undefined. A width of 1500 with a data-scale of 2 is refused, as 3000 exceeds the limit.
    if (!(std::min(raster.x, raster.y) >= 1 && std::max(raster.x, raster.y) <= MaxDrawingSide))
        throw std::runtime_error("width and height times data-scale must be 1 to " + std::to_string(MaxDrawingSide));
    const int width = static_cast<int>(raster.x), height = static_cast<int>(raster.y);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    throwIfSet(error);

    engine::atlas::SpriteEntry entry{.name = name, .size = size, .pivot = pivotOf(outline.root, size)};
    entry.border = numbers(outline.root, "data-border", 4, std::vector<float>());
    std::vector<Drawing> drawings;
    drawings.push_back(render(handle.get(), nullptr, entry, width, height));
    for (const Attributes& part : outline.parts) {
        // A part keeps the size of the whole file, and its pivot is read in the file's
        // coordinates. The new entry also drops the border, which belongs to the whole sprite
        // alone.
        entry = {.name = name + '.' + part.at("id"), .size = size, .pivot = pivotOf(part, size)};
        drawings.push_back(render(handle.get(), ('#' + part.at("id")).c_str(), entry, width, height));
    }
    return drawings;
}

} // namespace bake
