#include "engine/ui/Image.h"

#include "engine/core/PerRun.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/UiTree.h"

namespace engine {

template <>
struct Codec<Image::Mode> {
    static void read(const Reader& in, Image::Mode& mode)
    {
        mode = Image::Mode(in.choice({"auto", "stretch", "keepAspect", "cover", "sliced"}));
    }
};

template <>
struct Codec<Image::Fill> {
    static void read(const Reader& in, Image::Fill& fill)
    {
        fill = Image::Fill(in.choice({"right", "left", "up", "down", "clockwise", "anticlockwise"}));
    }
};

namespace {

constexpr Rect WholeSprite{0, 0, 1, 1};

Vec2 borderOf(const Sprite& sprite)
{
    const auto& border = sprite.data().border;
    return {border.left + border.right, border.top + border.bottom};
}

/// White copies of sprites, which a colour then paints flat.
class Silhouettes {
public:
    const Sprite& of(const Sprite& sprite)
    {
        auto& [source, white] = m_made[&sprite.data()];
        if (!white) {
            source = sprite;
            auto data = std::make_shared<Sprite::Data>(sprite.data());
            Picture picture = sprite.picture();
            for (size_t i = 0; i < picture.pixels.size(); i += 4)
                std::fill_n(&picture.pixels[i], 3, 255);
            data->texture = std::make_shared<Texture>(picture.width, picture.height);
            data->texture->update(0, 0, picture);
            data->region = {0, 0, picture.width, picture.height};
            data->grey = {};
            white = Sprite(std::move(data));
        }
        return white;
    }

private:
    /// Holding the source keeps its address from being used again.
    std::map<const Sprite::Data*, std::pair<Sprite, Sprite>> m_made;
};

/// A fan from the centre that sweeps `turns` clockwise from the top.
void drawSector(Painter& painter, const Sprite& sprite, const Rect& part, const Affine& toScreen, const Rect& rect,
                float turns, const Paint& paint)
{
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto add = [&](Vec2 fraction) {
        vertices.push_back(
            {.position = rect.min() + rect.size() * fraction, .uv = part.min() + part.size() * fraction});
    };
    add(Vec2(0.5f));
    // Steps of 45 degrees meet every corner of the rectangle.
    const float sweep = std::abs(turns) * 360;
    for (int step = 0; step <= int(std::ceil(sweep / 45)); ++step) {
        const Vec2 ray = directionOf(90 - std::copysign(std::min(step * 45.f, sweep), turns));
        add(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
        if (step > 0)
            indices.insert(indices.end(), {0, step, step + 1});
    }
    painter.drawMesh(sprite, toScreen, vertices, indices, paint);
}

} // namespace

void Image::describe(Fields& fields)
{
    Graphic::describe(fields);
    fields("sprite", m_sprite);
    fields("mode", m_mode);
    fields("borderScale", m_borderScale);
    fields("fill", m_fill);
    fields("fillAmount", m_fillAmount);
    fields("grayScale", m_grayScale);
    fields("silhouette", m_silhouette);
    fields("additive", m_additive);
}

void Image::whenCreated()
{
    if (const Widget& own = widget(); own.sizeDelta() == Vec2(0) && own.anchorMin() == own.anchorMax())
        setNativeSize();
}

void Image::setNativeSize()
{
    if (m_sprite)
        widget().setSize(m_sprite.size());
}

Image::Mode Image::effectiveMode() const
{
    if (!m_sprite)
        return Mode::Stretch;
    if (m_mode == Mode::Auto)
        return borderOf(m_sprite) != Vec2(0) ? Mode::Sliced : Mode::KeepAspect;
    return m_mode;
}

Rect Image::filledPart(Rect whole) const
{
    const bool sideways = m_fill == Fill::Right || m_fill == Fill::Left;
    float& length = sideways ? whole.width : whole.height;
    const float missing = length * (1 - clamp01(m_fillAmount));
    length -= missing;
    if (m_fill == Fill::Left || m_fill == Fill::Down)
        (sideways ? whole.x : whole.y) += missing;
    return whole;
}

void Image::draw(Painter& painter, const UiState& state)
{
    Rect rect = widget().rect();
    if (!(m_fillAmount > 0) || !hasArea(rect))
        return;

    const float grey = clamp01(std::max(m_grayScale, state.grey));
    const Paint paint{.color = greyed(m_color, grey).withAlpha(m_color.a * state.alpha),
                      .blend = m_additive ? Blend::Additive : Blend::Normal,
                      .grey = grey};
    // Black is flat already.
    const bool flattens = m_silhouette && m_sprite && m_color.withAlpha(1) != Color::black();
    const Sprite& sprite = flattens ? perRun<Silhouettes>().of(m_sprite) : m_sprite;
    const bool radial = m_fillAmount < 1 && (m_fill == Fill::Clockwise || m_fill == Fill::Anticlockwise);
    const Mode mode = effectiveMode();
    if (mode == Mode::Sliced && !radial)
        return drawGauge(painter, sprite, state.toScreen, paint);

    Rect part = WholeSprite;
    if (mode == Mode::KeepAspect || mode == Mode::Cover) {
        const Vec2 ratio = rect.size() / sprite.size();
        if (mode == Mode::KeepAspect)
            rect = Rect::around(rect.center(), sprite.size() * std::min(ratio.x, ratio.y));
        else
            part = Rect::around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
    }
    if (radial)
        drawSector(painter, sprite, part, state.toScreen, rect,
                   m_fill == Fill::Clockwise ? m_fillAmount : -m_fillAmount, paint);
    else
        painter.drawPart(sprite, filledPart(part), state.toScreen, filledPart(rect), paint);
}

void Image::drawGauge(Painter& painter, const Sprite& sprite, const Affine& toScreen, const Paint& paint) const
{
    const Rect whole = widget().rect();
    const Rect filled = filledPart(whole);
    // Shorter than its two caps, the fill dwindles as a whole, so that its ends stay round.
    const Vec2 smallest = glm::min(borderOf(sprite) * m_borderScale, whole.size());
    const Vec2 drawn = glm::max(filled.size(), smallest);
    const Vec2 ratio = filled.size() / drawn;
    const float scale = std::min(ratio.x, ratio.y);
    const Affine dwindle{{scale, 0}, {0, scale}, filled.center()};
    painter.drawSliced(sprite, toScreen * dwindle, Rect::around(Vec2(0), drawn), paint, m_borderScale);
}

} // namespace engine
