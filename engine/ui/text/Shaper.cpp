/*
 * Turns a text and its style into placed glyphs with Pango, and remembers the results under a key
 * of their inputs. A miss builds one layout at a fixed size; the code then searches for a font
 * size that the box holds, and for a centred text also for a narrower width. Each trial rewraps
 * that same layout at a width converted to its scale, then stacks its lines downwards and checks
 * them against the box. Glyphs hold bare pointers to font faces, which the shaper keeps alive
 * apart from the remembered texts.
 */
#include "engine/ui/text/Shaper.h"

#include "engine/core/PerRun.h"
#include "engine/ui/text/RichText.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace engine {
namespace {

/// Everything is shaped at this size and scaled, unhinted: finding the fonts for a size is Pango's slowest step.
constexpr float ShapingSize = 64;
constexpr float DefaultMinSize = 0.55f;
/// Lines have the same metrics in every script, so that a translation does not move a caption: the baseline lies
/// this many ems below the middle of its line.
constexpr float BaselineDrop = 0.36f;
/// A box need not hold the empty space above the first line and below the last.
constexpr float SpareLeading = 0.2f;
constexpr float Tolerance = 0.5f;
constexpr size_t RememberedTexts = 2000;

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Owned = std::unique_ptr<T, Unref>;

// Chinese, Japanese and Korean share code points for Han characters, so the family decides which
// regional form appears. Tags are compared as written, in lower case.
std::string_view hanFamily(std::string_view language)
{
    if (language.starts_with("ko"))
        return "Noto Sans CJK KR";
    if (language == "zh-tw" || language == "zh-hk")
        return "Noto Sans CJK TC";
    return language.starts_with("zh") ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
}

// The caller owns the list. Spans and Pango both count in UTF-8 bytes, so positions carry over
// unchanged.
PangoAttrList* attributesOf(const RichText& rich, float baseSize)
{
    PangoAttrList* list = pango_attr_list_new();
    for (const RichText::Span& span : rich.spans) {
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = span.begin;
            attribute->end_index = span.end;
            // Among attributes that start at the same byte, Pango puts a later one after the
            // others, so a nested span overrides the one around it.
            pango_attr_list_insert(list, attribute);
        };
        const Color color = span.color * 65535;
        switch (span.tag) {
        case RichText::Tag::Color:
            add(pango_attr_foreground_new(color.r, color.g, color.b));
            add(pango_attr_foreground_alpha_new(color.a));
            break;
        case RichText::Tag::Bold: add(pango_attr_weight_new(PANGO_WEIGHT_BOLD)); break;
        case RichText::Tag::Size:
            // Relative to the style's size, so that tagged text shrinks with the rest: 30 in a
            // style of 20 is shaped at 96, and comes out at 15 when the text is fitted at 10.
            add(pango_attr_size_new_absolute(span.size / baseSize * ShapingSize * PANGO_SCALE));
            break;
        }
    }
    return list;
}

bool holdsHangul(std::string_view word)
{
    // Stepping by character needs valid UTF-8, which layoutOf ensures. The ranges are Unicode's
    // Hangul Jamo, compatibility Jamo and syllables.
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if ((c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f) || (c >= 0xac00 && c <= 0xd7a3))
            return true;
    }
    return false;
}

/// Unicode lets a line end after any Korean syllable, but readers expect whole words. Other words, such as a path
/// among them, break as they do in any language.
void keepWordsWhole(PangoAttrList* list, std::string_view text)
{
    for (size_t begin = 0, end; begin < text.size(); begin = end + 1) {
        end = std::min(text.find_first_of(" \n", begin), text.size());
        if (!holdsHangul(text.substr(begin, end - begin)))
            continue;
        PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
        attribute->start_index = begin;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    }
}

// Pango leaves colours in the item for whoever draws it. An alpha counts only together with a
// colour; without one the result is empty.
std::optional<Color> colorOf(const PangoItem& item)
{
    std::optional<Color> color;
    float alpha = 1;
    for (const GSList* node = item.analysis.extra_attrs; node; node = node->next) {
        auto* attribute = static_cast<PangoAttribute*>(node->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& rgb = pango_attribute_as_color(attribute)->color;
            color = Color{rgb.red / 65535.f, rgb.green / 65535.f, rgb.blue / 65535.f};
        } else if (attribute->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
            alpha = pango_attribute_as_int(attribute)->value / 65535.f;
        }
    }
    return color ? std::optional(color->withAlpha(alpha)) : std::nullopt;
}

class Shaper {
public:
    Shaper() : m_context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
    {
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(m_context.get(), options);
        cairo_font_options_destroy(options);
        // Positions must scale smoothly from the shaping size. Rounding there could move a glyph
        // by half a unit, which is still an eighth at size 16.
        pango_context_set_round_glyph_positions(m_context.get(), false);
    }

    std::shared_ptr<const ShapedText> shape(const std::string& text, const TextStyle& style, Vec2 box)
    {
        const std::string& language = TextSettings::current().language;
        // Callers share ownership of their results, so clearing the map does not take away a text
        // in use.
        if (m_recent.size() >= RememberedTexts)
            m_recent.clear();
        // Whatever can change the result must be in this key, or a stale text would be returned.
        // The vertical alignment is left out because nothing here reads it.
        auto& shaped = m_recent[fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}", language, style.font.family(),
                                            style.font.weight(), style.size, style.shrink, style.minSize, style.wrap,
                                            style.rich, style.lineSpacing, style.align.x, box.x, box.y, text)];
        if (!shaped) {
            const Owned<PangoLayout> layout = layoutOf(text, style, language);
            shaped = std::make_shared<ShapedText>(balance(*layout, style, fit(*layout, style, box)));
        }
        return shaped;
    }

private:
    struct Face {
        Owned<PangoFont> font;
        cairo_font_face_t* face = nullptr;
        /// Relative to the style's size.
        float scale = 1;
    };

    Owned<PangoLayout> layoutOf(const std::string& text, const TextStyle& style, const std::string& language)
    {
        pango_context_set_language(m_context.get(), pango_language_from_string(language.c_str()));
        Owned<PangoLayout> layout(pango_layout_new(m_context.get()));

        // Pango takes each character from the first of these families that has it, so the style's
        // own family leads.
        const std::string families = fmt::format("{},Noto Sans,Noto Sans Thai,Noto Sans Devanagari,{}",
                                                 style.font.family(), hanFamily(language));
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, families.c_str());
        pango_font_description_set_weight(font, PangoWeight(style.font.weight()));
        pango_font_description_set_absolute_size(font, ShapingSize * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);

        // Pango requires valid UTF-8. This comes before the tags are parsed, so that the spans'
        // byte positions refer to the very text the layout gets.
        const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
        const RichText rich = style.rich ? RichText::parse(valid.get()) : RichText{.plain = valid.get()};
        pango_layout_set_text(layout.get(), rich.plain.c_str(), -1);
        PangoAttrList* attributes = attributesOf(rich, style.size);
        if (language.starts_with("ko"))
            keepWordsWhole(attributes, rich.plain);
        pango_layout_set_attributes(layout.get(), attributes);
        // The layout holds its own reference, so this one is released.
        pango_attr_list_unref(attributes);
        return layout;
    }

    /// The largest whole size that fits. Only the smallest may break a line within a word.
    ShapedText fit(PangoLayout& layout, const TextStyle& style, Vec2 box)
    {
        ShapedText best = set(layout, style, box, style.size, PANGO_WRAP_WORD);
        if (!best.overflows)
            return best;

        const float floor = style.minSize > 0 ? style.minSize : std::round(style.size * DefaultMinSize);
        // The clamp keeps a minimum above the style's size from enlarging the text. It needs a
        // style size of at least 1, which shapeText ensures. With no minimum given, a size of 40
        // has a floor of 22.
        float fits = style.shrink ? std::clamp(floor, 1.f, style.size) : style.size;
        best = set(layout, style, box, fits, PANGO_WRAP_WORD);
        // Even with broken words the text may not fit; it is returned all the same, with overflows
        // set.
        if (best.overflows)
            return set(layout, style, box, fits, PANGO_WRAP_WORD_CHAR);

        // Throughout, `fits` is a size that fits and `tooLarge` one that does not. From 22 and 40
        // it tries 31; if that fits, 36; if that does not, 34. With a gap of at least 2 the
        // rounded middle lies strictly between the two; at a gap of 1 it could equal an end and
        // the loop would not finish.
        for (float tooLarge = style.size; tooLarge - fits >= 2;) {
            const float size = std::round((fits + tooLarge) / 2);
            ShapedText tried = set(layout, style, box, size, PANGO_WRAP_WORD);
            (tried.overflows ? tooLarge : fits) = size;
            if (!tried.overflows)
                best = std::move(tried);
        }
        return best;
    }

    /// Evens out the lines of a centred text, so that its last is not a stray word.
    ShapedText balance(PangoLayout& layout, const TextStyle& style, ShapedText best)
    {
        const float size = best.fontSize;
        // Half a line of slack tells one line from two: at size 20 and spacing 1.2 a line is 24
        // high and two are 48, and the limit is 36.
        const bool isOneLine = best.size.y < 1.5f * size * style.lineSpacing;
        if (isOneLine || best.overflows || !style.wrap || style.align.x != 0.5f)
            return best;

        // Searches for the narrowest width at the same font size. The box is as high as the text
        // already is, so a width that needs one more line counts as overflowing. A text 300 wide
        // is first tried at 225, and at size 20 the search ends once the bounds are within 10.
        for (float tooNarrow = best.size.x / 2, fits = best.size.x; fits - tooNarrow > size / 2;) {
            const float width = (tooNarrow + fits) / 2;
            ShapedText tried = set(layout, style, {width, best.size.y}, size, PANGO_WRAP_WORD);
            (tried.overflows ? tooNarrow : fits) = width;
            if (!tried.overflows)
                best = std::move(tried);
        }
        return best;
    }

    ShapedText set(PangoLayout& layout, const TextStyle& style, Vec2 box, float size, PangoWrapMode wrap)
    {
        // Canvas units for each Pango unit: at size 32, a Pango width of 65536, which is 64
        // pixels, becomes 32.
        const float unit = size / (ShapingSize * PANGO_SCALE);
        pango_layout_set_wrap(&layout, wrap);
        // Pango takes -1 as no limit. The added 1 makes up for the fraction lost in the
        // conversion, so that a text fits in exactly its own width; the cap keeps the value within
        // an int.
        pango_layout_set_width(&layout, style.wrap && box.x > 0 ? int(std::min(box.x / unit + 1, 1e9f)) : -1);

        ShapedText shaped{.fontSize = size};
        for (const GSList* line = pango_layout_get_lines_readonly(&layout); line; line = line->next)
            addLine(*static_cast<PangoLayoutLine*>(line->data), style, unit, shaped);
        // Lines are first placed about x = 0, because the widest is known only at the end. Centred
        // lines of 100 and 60 start at -50 and -30, and this moves them to 0 and 20.
        for (ShapedText::Glyph& glyph : shaped.glyphs)
            glyph.position.x += shaped.size.x * style.align.x;
        // At size 20 and spacing 1.2 a line is 24 high, yet a box of 20 holds it, as 4 of that is
        // spare.
        shaped.overflows = (box.x > 0 && shaped.size.x > box.x + Tolerance) ||
                           (box.y > 0 && shaped.size.y - size * SpareLeading > box.y + Tolerance);
        return shaped;
    }

    /// Appends a line below the others, aligned about x = 0.
    void addLine(const PangoLayoutLine& line, const TextStyle& style, float unit, ShapedText& shaped)
    {
        const size_t first = shaped.glyphs.size();
        // A blank line has no runs and takes the font size, so that it keeps its height.
        float width = 0, largest = line.runs ? 0 : shaped.fontSize;
        for (const GSList* node = line.runs; node; node = node->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(node->data);
            const Face& face = faceOf(run.item->analysis.font);
            const float size = shaped.fontSize * face.scale;
            const std::optional<Color> color = colorOf(*run.item);
            largest = std::max(largest, size);
            for (const PangoGlyphInfo& glyph : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
                // Pango's y offsets point down, while positions here point up.
                const Vec2 position(width + glyph.geometry.x_offset * unit, -glyph.geometry.y_offset * unit);
                // Advances before the glyph can be skipped, so that an empty one still takes up
                // its room.
                width += glyph.geometry.width * unit;
                if (glyph.glyph == PANGO_GLYPH_EMPTY)
                    continue;
                // Glyph 0 is the font's own mark for what it lacks.
                const bool unknown = glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG;
                shaped.lacksGlyphs |= unknown;
                if (face.face)
                    shaped.glyphs.push_back({face.face, unknown ? 0 : glyph.glyph, position, size, color});
            }
        }

        const float height = largest * style.lineSpacing;
        // The largest run sets the line's height and baseline. For a first line at size 20 and
        // spacing 1.2, the middle is at -12 and the baseline at -12 - 7.2 = -19.2.
        const Vec2 start(-width * style.align.x, -shaped.size.y - height / 2 - largest * BaselineDrop);
        for (ShapedText::Glyph& glyph : std::span(shaped.glyphs).subspan(first))
            glyph.position += start;
        shaped.size = {std::max(shaped.size.x, width), shaped.size.y + height};
    }

    const Face& faceOf(PangoFont* font)
    {
        Face& face = m_faces[font];
        if (font && !face.font) {
            // The map is keyed by address, so the font is kept alive: otherwise its address could
            // be reused for another font. A null font gets an entry without a face, at scale 1.
            face.font.reset(PANGO_FONT(g_object_ref(font)));
            if (cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)))
                face.face = cairo_scaled_font_get_font_face(scaled);
            PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
            // Differs from 1 where a size tag applies: a run shaped at 96 has a scale of 1.5.
            face.scale = pango_font_description_get_size(description) / (ShapingSize * PANGO_SCALE);
            pango_font_description_free(description);
        }
        return face;
    }

    Owned<PangoContext> m_context;
    // Must outlive every result handed out, so it is not cleared along with the remembered texts.
    std::unordered_map<PangoFont*, Face> m_faces;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> m_recent;
};

} // namespace

std::shared_ptr<const ShapedText> shapeText(const std::string& text, const TextStyle& style, Vec2 box)
{
    // Nothing to place: the result has no glyphs and a size of zero.
    if (text.empty() || style.size < 1)
        return std::make_shared<ShapedText>(ShapedText{.fontSize = style.size});
    return perRun<Shaper>().shape(text, style, box);
}

} // namespace engine
