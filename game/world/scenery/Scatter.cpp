/*
 * Draws sprites strewn along x without storing them. The line is cut into cells one spacing wide,
 * and a cell's number together with the seed yields the random numbers that decide whether its
 * sprite exists, where it stands and how it looks. The draw step finds the cells near the visible
 * area, asks itemIn for their items and paints them plain or bent by drawSwaying. As an item
 * follows from its cell, it comes back unchanged after leaving the view.
 */
#include "game/world/scenery/Scatter.h"

#include "engine/graphics/scenery/Terrain.h"

#include <array>

namespace {

/// What a cell's random numbers are for.
enum Purpose : std::uint32_t { Presence, Place, Kind, Height, Size, Mirror, Phase };

// Rows of points in the bent grid, foot and tip included: 8 rows make 7 strips.
constexpr int SwayRows = 8;
/// Swings a second.
constexpr double SwayRate = 0.22;
/// How far a plant's tip swings at a sway of 1, for each unit of its height.
constexpr float SwayReach = 0.09f;

float swing(double seconds, float phase)
{
    // The whole swings are dropped in double precision before the cast, so the motion stays smooth
    // after a long run. The phase counts in swings: 0.25 is a quarter ahead.
    return std::sin(2 * Pi * (static_cast<float>(std::fmod(seconds * SwayRate, 1.0)) + phase));
}

Rect rectOf(const Sprite& sprite, float spriteScale)
{
    const Vec2 size = sprite.size() * spriteScale;
    // The pivot lands on the origin: a size of 2 by 4 with its pivot at (0.5, 0) spans (-1, 0) to
    // (1, 4).
    return Rect::between(-sprite.pivot() * size, (1.f - sprite.pivot()) * size);
}

} // namespace

Scatter::Scatter()
{
    m_lit.value = m_fog.value = 1;
}

void Scatter::describe(Fields& fields)
{
    Renderer::describe(fields);
    fields("sprites", m_sprites);
    fields("inTurn", m_inTurn);
    fields("seed", m_seed);
    fields("spacing", m_spacing);
    fields("jitter", m_jitter);
    fields("chance", m_chance);
    fields("from", m_from);
    fields("to", m_to);
    fields("ceiling", m_ceiling);
    fields("ground", m_ground);
    fields("lean", m_lean);
    fields("y", m_y);
    fields("size", m_size);
    fields("mirror", m_mirror);
    fields("drift", m_drift);
    fields("sway", m_sway);
    fields("bob", m_bob);
}

void Scatter::draw(Painter& painter, const View& view)
{
    // The spacing is a divisor below, so zero must leave here.
    if (m_sprites.empty() || m_spacing <= 0)
        return;

    const Rect area = object().toWorld().inverse().bounds(view.visible);
    const Affine toScreen = view.toScreen * object().toWorld();
    const Paint paint = tintedPaint(view);
    const auto drifted = static_cast<float>(time() * m_drift);

    // The widest sprite at its largest size widens the search, so that an item whose cell is out
    // of view but whose edge is not still gets drawn.
    float reach = 0;
    for (const Sprite& sprite : m_sprites)
        reach = std::max(reach, sprite.size().x * view.spriteScale * m_size.max);
    // Rounding down, not towards zero, keeps the cells left of the origin apart: with a spacing of
    // 2, x = -1 is in cell -1. Taking the drift off lets the cells travel with their items.
    const auto cellAt = [&](float x) { return static_cast<int>(std::floor((x - drifted) / m_spacing)); };

    for (int cell = cellAt(area.min().x - reach), last = cellAt(area.max().x + reach); cell <= last; ++cell) {
        const std::optional<Item> item = itemIn(cell, drifted, view.spriteScale);
        if (!item)
            continue;
        const Rect rect = rectOf(item->sprite, view.spriteScale);
        // The box grows by the largest swing on both sides, or a plant would vanish while its tip
        // still leans into view.
        const Vec2 swept = rect.size() + Vec2(2 * SwayReach * m_sway * rect.height, 0);
        if (!item->placement.bounds(Rect::around(rect.center(), swept)).intersects(area))
            continue;
        if (m_sway > 0)
            drawSwaying(painter, *item, toScreen * item->placement, rect, paint);
        else
            painter.drawSprite(item->sprite, toScreen * item->placement, rect, paint);
    }
}

std::optional<Scatter::Item> Scatter::itemIn(int cell, float drifted, float spriteScale) const
{
    // The factor keeps the number runs of neighbouring seeds apart: cell 0 of seed 1 matches cell
    // 7919 of seed 0. Unsigned arithmetic lets negative cells wrap in a defined way.
    const std::uint32_t seed = static_cast<std::uint32_t>(cell) + static_cast<std::uint32_t>(m_seed) * 7919u;
    // A jitter of 0 puts the item in the middle of its cell, and 1 spreads it over the whole
    // width: cell 3 with a spacing of 2 gives 7, or somewhere from 6 to 8, before the drift.
    const float x = (cell + 0.5f + (scatter(seed, Place) - 0.5f) * m_jitter) * m_spacing + drifted;
    // A limit that is not set falls back to x itself and so excludes nothing. The drift is already
    // in x, so moving items disappear at the limits.
    if (scatter(seed, Presence) >= m_chance || x < m_from.value_or(x) || x > m_to.value_or(x))
        return std::nullopt;

    const auto count = static_cast<int>(m_sprites.size());
    // The second remainder lifts negative cells into range: with 3 sprites, cell -1 gives -1 + 3 =
    // 2.
    const int kind = m_inTurn ? (cell % count + count) % count : static_cast<int>(scatter(seed, Kind) * count);
    const float phase = scatter(seed, Phase);
    const bool isMirrored = m_mirror && scatter(seed, Mirror) < 0.5f;

    float y = m_y.at(scatter(seed, Height)) + m_bob * swing(time(), phase);
    float degrees = 0;
    if (m_ground) {
        y += m_ground->heightAt(x);
        // The slope is measured across one unit around x. A rise of 1 there means 45 degrees, of
        // which the plant takes the share given by the lean.
        degrees = m_lean * angleOf({1, m_ground->heightAt(x + 0.5f) - m_ground->heightAt(x - 0.5f)});
    }
    float size = m_size.at(scatter(seed, Size));
    // This needs the final y, ground and bob included. With a ceiling of 10, y at 4 and a sprite
    // reaching 3 above its pivot, the size is held to 6 / 3 = 2.
    if (m_ceiling)
        size = std::min(size, (*m_ceiling - y) / rectOf(m_sprites[kind], spriteScale).max().y);
    return Item{m_sprites[kind], Affine::from({x, y}, degrees, {isMirrored ? -size : size, size}), phase};
}

void Scatter::drawSwaying(Painter& painter, const Item& item, const Affine& toScreen, const Rect& rect,
                          const Paint& paint) const
{
    std::array<Vertex, 2 * SwayRows> vertices;
    for (int row = 0; row < SwayRows; ++row) {
        // Runs from 0 at the foot to 1 at the tip. Its square scales the shift below, so the foot
        // stays rooted and the middle moves a quarter as far as the tip's reach.
        const float up = static_cast<float>(row) / (SwayRows - 1);
        // The tip lags behind the foot, so that a wave runs up the plant.
        const float shift = SwayReach * m_sway * rect.height * up * up * swing(time(), item.phase - 0.4f * up);
        for (int side = 0; side < 2; ++side) {
            const Vec2 uv(side, up);
            // The shift moves the point but not its uv, which is what bends the picture. The
            // order, left then right and row by row, matches the 2 columns passed to drawGrid.
            vertices[2 * row + side] = {rect.min() + rect.size() * uv + Vec2(shift, 0), Color::white(), uv};
        }
    }
    painter.drawGrid(item.sprite, toScreen, vertices, 2, paint);
}
