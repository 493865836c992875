/*
 * Draws a sprite as a plain quad, as a row of repeated tiles, or as a strip whose vertices are
 * moved to bend it. draw chooses, and tiling comes first, so a tiled sprite does not bend. All
 * three place the sprite with localRect, which puts the pivot at the origin, and mirror it through
 * toWorld. The phase of the bend is kept between draws and moves on only in drawBent.
 */
#include "engine/graphics/renderers/SpriteRenderer.h"

#include "engine/core/Random.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/renderers/Shapes.h"

#include <array>

namespace engine {

namespace {

/// The number of straight pieces in a bent sprite.
constexpr int Segments = 12;

/// Cycles a second at `bendSpeed` 1.
float naturalFrequency(Bend bend)
{
    switch (bend) {
    case Bend::Tail: return 1.5f;
    case Bend::Wave: return 1.f;
    case Bend::Pulse: return 0.6f;
    case Bend::Sway: return 0.22f;
    default: return 1.4f;
    }
}

/// How far a point of the sprite's visible part `body` is moved at `bendAmount` 1. The pivot is the origin. A
/// swimmer's mouth stays where it is, because that is where the hook holds it.
Vec2 displacement(Bend bend, Vec2 point, const Rect& body, double cycles)
{
    const float phase = turnsToAngle(cycles);
    // Runs from 0 at the right edge of the body to 1 at the left, so the head is on the right
    // before any flip.
    const float fromHead = (body.x + body.width - point.x) / body.width;
    switch (bend) {
    case Bend::Tail: {
        // The tail beats toward the viewer and away: seen from the side it shortens twice a beat, and sweeps a little.
        const float rear = std::max(0.f, (fromHead - 0.25f) / 0.75f);
        // The phase lags with distance from the head, so the beat travels toward the tail. `rear`
        // is 0 over the first quarter, and squaring it lets the motion set in gently: at fromHead
        // 0.625 it is 0.5, for a quarter of the full movement.
        const float beat = std::sin(phase - fromHead * 2.4f);
        return rear * rear * Vec2(body.width * 0.07f * beat * beat, (body.width * 0.04f + point.y * 0.1f) * beat);
    }
    // The movement grows from nothing at the head to its full height at fromHead 0.4.
    case Bend::Wave: return {0, body.width * 0.035f * std::min(1.f, fromHead * 2.5f) * std::sin(phase - fromHead * 8)};
    case Bend::Pulse: {
        const float fromTop = (body.y + body.height - point.y) / body.height;
        const float squeeze = std::sin(phase - fromTop * 3);
        return {(point.x - body.center().x) * (0.06f + 0.1f * fromTop) * squeeze,
                body.height * 0.05f * fromTop * std::sin(phase - 1)};
    }
    case Bend::Sway: {
        // Taking the end farther from the pivot keeps `out` from passing 1, while points level
        // with the pivot stay still.
        const float reach = std::max(-body.y, body.y + body.height);
        const float out = std::abs(point.y) / reach;
        // The second sine must start from `cycles`: `phase` is already wrapped to one turn, and
        // 2.3 times that would jump at each wrap.
        const float swing = std::sin(phase - out * 2.4f) + 0.3f * std::sin(turnsToAngle(cycles * 2.3) - out * 4);
        return {reach * 0.07f * out * std::sqrt(out) * swing, 0};
    }
    default: {
        const float reach = std::max(-body.x, body.x + body.width);
        const float out = std::abs(point.x) / reach;
        return {0, reach * 0.08f * out * std::sin(phase - out * 5)};
    }
    }
}

/// The part of `rect` that `fractions` mark.
Rect partOf(const Rect& rect, const Rect& fractions)
{
    return {rect.x + fractions.x * rect.width, rect.y + fractions.y * rect.height, fractions.width * rect.width,
            fractions.height * rect.height};
}

} // namespace

void Codec<Bend>::read(const Reader& in, Bend& bend)
{
    bend = static_cast<Bend>(in.choice({"none", "tail", "wave", "pulse", "sway", "flag"}));
}

// A random start keeps sprites with the same bend from moving in step.
SpriteRenderer::SpriteRenderer() : m_bendCycles(Random::cosmetic().unit() * 10)
{
    m_lit = m_fog = {1};
}

void SpriteRenderer::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("sprite", m_sprite);
    fields("flipX", m_flipX);
    fields("tileWidth", m_tileWidth);
    fields("endless", m_endless);
    fields("scroll", m_scroll);
    fields("bend", m_bend);
    fields("bendAmount", m_bendAmount);
    fields("bendSpeed", m_bendSpeed);
}

Rect SpriteRenderer::localRect(float spriteScale) const
{
    const Vec2 size = m_sprite.size() * spriteScale, corner = -m_sprite.pivot() * size;
    return {corner.x, corner.y, size.x, size.y};
}

Affine SpriteRenderer::toWorld() const
{
    Affine map = object().toWorld();
    // Only the axis is negated, so the sprite is mirrored about its pivot and stays in place.
    if (m_flipX)
        map.xAxis = -map.xAxis;
    return map;
}

Rect SpriteRenderer::bounds() const
{
    // Covers the content of a single sprite at rest, even when it is tiled or bent.
    return toWorld().bounds(partOf(localRect(1 / Sprite::PixelsPerUnit), m_sprite.data().content));
}

void SpriteRenderer::draw(Painter& painter, const View& view)
{
    if (!m_sprite)
        return;
    if (m_endless || m_tileWidth > 0)
        return drawTiled(painter, view, tintedPaint(view));

    const Rect rect = localRect(view.spriteScale);
    // Bending moves vertices outside the sprite's rectangle, so the test for visibility gets a
    // margin. Without it, a sprite at the edge of the view could vanish while a bent part still
    // showed.
    const float play = m_bend == Bend::None ? 0 : std::max(rect.width, rect.height) * 0.1f * std::abs(m_bendAmount);
    const Rect reach{rect.x - play, rect.y - play, rect.width + 2 * play, rect.height + 2 * play};
    if (!toWorld().bounds(reach).intersects(view.visible))
        return;
    if (m_bend == Bend::None)
        painter.drawSprite(m_sprite, view.toScreen * toWorld(), rect, tintedPaint(view));
    else
        drawBent(painter, view, tintedPaint(view));
}

void SpriteRenderer::drawTiled(Painter& painter, const View& view, const Paint& paint) const
{
    constexpr int MostTiles = 1000;
    const Rect tile = localRect(view.spriteScale);
    // The view is brought into the sprite's own space, so that only tiles within it are built.
    const Rect seen = toWorld().inverse().bounds(view.visible);
    const float left = m_endless ? seen.x : std::max(seen.x, tile.x);
    const float right = m_endless ? seen.max().x : std::min(seen.max().x, tile.x + m_tileWidth);
    // Scrolling by a whole tile changes nothing, so only the remainder is kept, and it is taken
    // before the cast to float to stay precise at large times.
    const float origin = tile.x + static_cast<float>(std::fmod(time() * m_scroll, tile.width));

    // One sheet with two columns at every joint, which cannot crack open as separate quads could.
    std::vector<Vertex> sheet;
    const float firstTile = std::floor((left - origin) / tile.width);
    // The first tile may start partway: with tiles 2 wide from origin 0 and left at 3, index 1
    // starts at 2 and its texture at (3 - 2) / 2 = 0.5.
    for (float index = firstTile, from = left; from < right && index < firstTile + MostTiles; ++index) {
        const float start = origin + index * tile.width, to = std::min(right, start + tile.width);
        for (const float x : {from, to})
            for (const float v : {m_sprite.data().content.y, m_sprite.data().content.max().y})
                sheet.push_back({{x, tile.y + v * tile.height}, {}, {clamp01((x - start) / tile.width), v}});
        from = to;
    }
    painter.drawGrid(m_sprite, view.toScreen * toWorld(), sheet, 2, paint);
}

void SpriteRenderer::drawBent(Painter& painter, const View& view, const Paint& paint)
{
    // Adding only the time since the last draw lets the speed change without a jump in phase.
    // Another draw at the same time adds nothing.
    m_bendCycles += (time() - m_bentAt) * m_bendSpeed * naturalFrequency(m_bend);
    m_bentAt = time();

    const Rect& content = m_sprite.data().content;
    const Rect body = partOf(localRect(view.spriteScale), content);
    // These two bends vary with height, so their strip is cut into pieces from bottom to top
    // instead of along the width.
    const bool upright = m_bend == Bend::Pulse || m_bend == Bend::Sway;
    std::array<Vertex, 2 * (Segments + 1)> strip;
    for (size_t i = 0; i < strip.size(); ++i) {
        // Vertices come in pairs, one for each side of the strip: i = 7 is 3 / 12 = 0.25 along, on
        // side 1.
        const float along = static_cast<float>(i / 2) / Segments, side = static_cast<float>(i % 2);
        const Vec2 fraction = upright ? Vec2(side, along) : Vec2(along, side);
        const Vec2 point = body.min() + fraction * body.size();
        // Only the position is displaced. The texture coordinates stay those of the point at rest,
        // so the picture bends with the strip.
        strip[i] = {point + displacement(m_bend, point, body, m_bendCycles) * m_bendAmount,
                    {},
                    content.min() + fraction * content.size()};
    }
    painter.drawGrid(m_sprite, view.toScreen * toWorld(), strip, 2, paint);
}

} // namespace engine
