/*
 * Gathers sprites, meshes and sheets as triangles in one batch, and hands it to the device when
 * the texture, the blend or the clip has to change. Most shapes pass through drawMesh to addMesh,
 * which drops what cannot be seen and mixes in greys, and then to append, which asks select for
 * the sprite's place on the texture before it writes vertices. Large upright sheets may go through
 * drawInPatches instead, straight to append with screen positions. The device's clip changes only
 * after a flush, because gathered triangles belong to the clip they were drawn under.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/PatchedGrid.h"
#include "engine/graphics/device/Pixels.h"
#include "engine/graphics/device/SpriteCache.h"

#include <array>

namespace engine {

struct Painter::Batch {
    /// Kept alive until it has been drawn. Null for the sprite cache, and for plain colour.
    std::shared_ptr<Texture> texture;
    // Null while the batch holds nothing but plain colour.
    DeviceTexture* onDevice = nullptr;
    Blend blend = Blend::Normal;
    /// Every vertex so far hides what is behind it.
    bool isOpaque = true;
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    // Scratch space for drawGrid. A flush must not clear it, since one can happen while append
    // still has to read these indices.
    std::vector<int> gridIndices;
};

namespace {

/// A sprite that covers fewer pixels is not worth cutting into patches.
constexpr float FewestPatchedPixels = 20000;

Rect intersection(const Rect& a, const Rect& b)
{
    // Rectangles that miss each other give an empty one, not a negative size: for 0 to 10 and 20
    // to 30, min is 20 and max is raised from 10 to 20.
    const Vec2 min = glm::max(a.min(), b.min());
    return Rect::between(min, glm::max(min, glm::min(a.max(), b.max())));
}

Rect boundsOf(std::span<const Vertex> vertices, Vec2 Vertex::*member)
{
    // Needs at least one vertex.
    Vec2 min = vertices.front().*member, max = min;
    for (const Vertex& vertex : vertices) {
        const Vec2& point = vertex.*member;
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::between(min, max);
}

/// The largest copy of a baked sprite that linear filtering can show on `pixels` without skipping any of its texels.
int levelFor(const Sprite::Data& data, const Affine& toScreen, std::span<const Vertex> vertices)
{
    if (!data.baked)
        return 0;
    const Rect bounds = boundsOf(vertices, &Vertex::position), uvBounds = boundsOf(vertices, &Vertex::uv);
    // The determinant turns an area in the caller's space into screen pixels, and its sign,
    // negative for mirrored maps, does not matter.
    const float pixels = bounds.width * bounds.height * std::abs(toScreen.determinant());
    constexpr float MostTexelsPerPixel = 2.15f * 2.15f;
    const Vec2 texels = uvBounds.size() / data.content.size() * Vec2(data.baked->width, data.baked->height);
    int level = 0;
    // Each level has a quarter of the texels of the one before. A sprite of 400 by 400 texels on
    // 100 by 100 pixels has 160000, more than the 46225 allowed; level 1 has 40000 and is taken. A
    // shape without area ends at the last level.
    for (float count = texels.x * texels.y; count > pixels * MostTexelsPerPixel && level + 1 < atlas::Levels;
         count /= 4)
        ++level;
    return level;
}

const Sprite& greyOf(const Sprite& sprite)
{
    const Sprite::Data& data = sprite.data();
    // Made once and kept with the sprite's data, so later draws find it here.
    if (!data.grey) {
        Picture picture = sprite.picture();
        std::uint8_t* const end = picture.pixels.data() + picture.pixels.size();
        // The weights add up to 256, so the shift brings white back to exactly 255. The fourth
        // byte, the opacity, is left alone.
        for (std::uint8_t* pixel = picture.pixels.data(); pixel != end; pixel += BytesPerPixel)
            pixel[0] = pixel[1] = pixel[2] = (pixel[0] * 77 + pixel[1] * 150 + pixel[2] * 29) >> 8;
        Sprite::Data grey = Sprite::fromPicture(std::move(picture)).data();
        // With the same content rectangle, a uv means the same place on the grey copy as on the
        // sprite.
        grey.content = data.content;
        data.grey = Sprite(std::make_shared<Sprite::Data>(std::move(grey)));
    }
    return data.grey;
}

/// The part of a polygon where `side` * (uv[axis] - `limit`) is not negative.
std::vector<Vertex> cutPolygon(const std::vector<Vertex>& polygon, int axis, float limit, float side)
{
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = side * (from.uv[axis] - limit), b = side * (to.uv[axis] - limit);
        if (a >= 0)
            kept.push_back(from);
        // The ends lie on different sides, so a - b cannot be zero. With a = 1 and b = -3 the
        // crossing is at t = 0.25. An end exactly on the limit may be added twice, which only
        // makes a triangle without area.
        if ((a < 0) != (b < 0)) {
            const float t = a / (a - b);
            kept.push_back({lerpUnclamped(from.position, to.position, t), lerpUnclamped(from.color, to.color, t),
                            lerpUnclamped(from.uv, to.uv, t)});
        }
    }
    return kept;
}

/// One axis of a nine-slice: where its three pieces begin and end, on the sprite and on the rectangle.
struct Slices {
    std::array<float, 4> source, target;

    Slices(float size, float before, float after, float start, float length, float scale)
    {
        // Borders of 20 and 40 on a length of 30 lower a scale of 1 to 0.5, so they become 10 and
        // 20 and meet, leaving the middle piece empty. Without borders the division is skipped.
        if (before + after > 0)
            scale = std::min(scale, length / (before + after));
        source = {0, before / size, 1 - after / size, 1};
        target = {start, start + before * scale, start + length - after * scale, start + length};
    }
};

} // namespace

Painter::Painter(std::shared_ptr<Device> device, SpriteCache& cache, Vec2 screenSize)
    : m_device(std::move(device)), m_cache(cache),
      m_screenSize(screenSize), m_clips{Rect::between(Vec2(0), screenSize)}, m_batch(std::make_unique<Batch>())
{
}

Painter::~Painter()
{
    // The last triangles still need the current clip, so they go out before it is lifted.
    flush();
    m_device->setClip(std::nullopt);
}

void Painter::drawSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint)
{
    drawPart(sprite, {0, 0, 1, 1}, toScreen, rect, paint);
}

void Painter::drawPart(const Sprite& sprite, const Rect& part, const Affine& toScreen, const Rect& rect,
                       const Paint& paint)
{
    // Only the trimmed content has pixels on the texture, so the quad is made no larger than that.
    const Rect shown = intersection(part, sprite.data().content);
    if (shown.width <= 0 || shown.height <= 0)
        return;
    const auto corner = [&](float u, float v) {
        // Measured against the whole part, so trimmed margins stay empty instead of being
        // stretched over. If the content begins at u = 0.25, a full sprite on a rect 200 wide
        // begins 50 from its left edge.
        const Vec2 position(rect.x + (u - part.x) / part.width * rect.width,
                            rect.y + (v - part.y) / part.height * rect.height);
        return Vertex{position, {}, {u, v}};
    };
    const float right = shown.x + shown.width, top = shown.y + shown.height;
    const Vertex corners[] = {corner(shown.x, shown.y), corner(right, shown.y), corner(shown.x, top),
                              corner(right, top)};
    drawGrid(sprite, toScreen, corners, 2, paint);
}

void Painter::drawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint,
                         float borderScale)
{
    // Plain colour has no border to keep, so one quad does.
    if (!sprite)
        return drawSprite(sprite, toScreen, rect, paint);
    const Sprite::Data::Border& border = sprite.data().border;
    const Slices across(sprite.size().x, border.left, border.right, rect.x, rect.width, borderScale);
    const Slices up(sprite.size().y, border.bottom, border.top, rect.y, rect.height, borderScale);

    // One sheet, so that neighbouring pieces share their vertices and leave no cracks.
    std::array<Vertex, 16> sheet;
    for (size_t i = 0; i < sheet.size(); ++i)
        sheet[i] = {{across.target[i % 4], up.target[i / 4]}, {}, {across.source[i % 4], up.source[i / 4]}};
    drawGrid(sprite, toScreen, sheet, 4, paint);
}

void Painter::drawGrid(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices, int columns,
                       const Paint& paint)
{
    // Fewer than two columns make no quads, and none at all would divide by zero. Vertices of an
    // unfinished last row get no indices.
    const int rows = columns > 1 ? static_cast<int>(vertices.size()) / columns : 0;
    if (rows < 2 || drawInPatches(sprite, toScreen, vertices, columns, paint))
        return;
    // Two triangles for each quad: a sheet of 4 by 4 vertices has 9 quads and 54 indices.
    m_batch->gridIndices.resize(static_cast<size_t>(rows - 1) * (columns - 1) * 6);
    int* out = m_batch->gridIndices.data();
    for (int row = 0; row + 1 < rows; ++row)
        for (int first = row * columns, end = first + columns - 1; first < end; ++first)
            for (const int offset : {0, 1, columns, columns, 1, columns + 1})
                *out++ = first + offset;
    drawMesh(sprite, toScreen, vertices, m_batch->gridIndices, paint);
}

bool Painter::drawInPatches(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices, int columns,
                            const Paint& paint)
{
    const Sprite::Data& data = sprite.data();
    // Patches carry the baked pixels in their own colours, so sprites with a texture of their own
    // and greyed ones take the ordinary way. So do invisible ones, which addMesh drops.
    if (!data.baked || data.texture || paint.grey > 0 || paint.color.a <= 0)
        return false;
    // Only pixels within the clip count towards the size that makes patches worthwhile.
    const Rect shown = intersection(toScreen.bounds(boundsOf(vertices, &Vertex::position)), clip());
    if (shown.width * shown.height < FewestPatchedPixels || !PatchedGrid::isUpright(toScreen, vertices, columns))
        return false;

    const int level = levelFor(data, toScreen, vertices);
    const PatchedGrid grid(m_cache.patches(*data.baked, level), data.content, data.baked->sizeAt(level), toScreen,
                           vertices, columns, clip());
    // The grid has already mapped its vertices to the screen, hence the empty map here and below.
    append(sprite, level, {}, grid.textured.vertices, grid.textured.indices, paint);
    for (const PatchedGrid::Pieces* plain : {&grid.translucent, &grid.opaque}) {
        if (plain->indices.empty())
            continue;
        // Plain colour would otherwise join the textured batch and be drawn with its texture and
        // blending. The second flush keeps later shapes out, and keeps translucent pieces from
        // making the opaque ones blend.
        flush();
        append({}, 0, {}, plain->vertices, plain->indices, paint);
        flush();
    }
    return true;
}

void Painter::drawMesh(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices,
                       std::span<const int> indices, const Paint& paint)
{
    // Rounding in the uvs of a whole sprite must not send it to the slow path, which cuts each
    // triangle.
    constexpr float Slack = 1e-4f;
    const Rect& content = sprite.data().content;
    const Rect allowed{content.x - Slack, content.y - Slack, content.width + 2 * Slack, content.height + 2 * Slack};
    if (!sprite || std::ranges::all_of(vertices, [&](const Vertex& vertex) { return allowed.contains(vertex.uv); }))
        return addMesh(sprite, toScreen, vertices, indices, paint);

    // Beyond its trimmed edges lie other sprites, so the triangles are cut there.
    std::vector<Vertex> cutVertices;
    std::vector<int> cutIndices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<Vertex> polygon = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        // Each axis is cut at its lower and then its upper edge. Colours and uvs are interpolated
        // at the cuts, so the picture does not shift.
        for (const int axis : {0, 1})
            polygon = cutPolygon(cutPolygon(polygon, axis, content.min()[axis], 1), axis, content.max()[axis], -1);
        const int first = static_cast<int>(cutVertices.size());
        // A fan around the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4. A
        // polygon that was cut away has fewer than three corners and adds none.
        for (int corner = 2; corner < std::ssize(polygon); ++corner)
            cutIndices.insert(cutIndices.end(), {first, first + corner - 1, first + corner});
        cutVertices.insert(cutVertices.end(), polygon.begin(), polygon.end());
    }
    addMesh(sprite, toScreen, cutVertices, cutIndices, paint);
}

void Painter::addMesh(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices,
                      std::span<const int> indices, const Paint& paint)
{
    if (indices.empty() || paint.color.a <= 0 || clip().width <= 0 || clip().height <= 0)
        return;
    if (!toScreen.bounds(boundsOf(vertices, &Vertex::position)).intersects(clip()))
        return;
    if (paint.grey > 0 && sprite) {
        // A partial grey is two layers: the sprite in its own colours, then the grey copy over it.
        // At 0.25 an opaque sprite keeps three quarters of its colour. Neither call passes the
        // grey on, so this goes no deeper.
        if (paint.grey < 1)
            addMesh(sprite, toScreen, vertices, indices, {paint.color, paint.blend});
        const Color color = paint.color.withAlpha(paint.color.a * clamp01(paint.grey));
        return addMesh(greyOf(sprite), toScreen, vertices, indices, {color, paint.blend});
    }
    append(sprite, levelFor(sprite.data(), toScreen, vertices), toScreen, vertices, indices, paint);
}

void Painter::append(const Sprite& sprite, int level, const Affine& toScreen, std::span<const Vertex> vertices,
                     std::span<const int> indices, const Paint& paint)
{
    if (indices.empty())
        return;
    const Sprite::Data& data = sprite.data();
    // Has to come before the batch is read: it may flush, which empties the vertices that the
    // indices are counted from, and it sets the texture used below.
    const Rect region = select(sprite, level, paint.blend);

    // From a place on the sprite to one on the texture, whose y runs down.
    const DeviceTexture* const texture = m_batch->onDevice;
    const Vec2 textureSize = texture ? Vec2(texture->width(), texture->height()) : Vec2(1);
    // The negative height turns y over. For a region at y 100, 50 high, on a texture 200 high,
    // with content from 0 to 1, the scale is -0.25 and the offset 0.75: the bottom lands at 0.75
    // and the top at 0.5.
    const Vec2 uvScale = Vec2(region.width, -region.height) / data.content.size() / textureSize;
    const Vec2 uvOffset = Vec2(region.x, region.y + region.height) / textureSize - data.content.min() * uvScale;

    const bool premultiply = m_device->isPremultiplied();
    // With premultiplied colours an additive vertex gets an opacity of 0, so it adds its colour
    // without dimming what is behind. That is why select lets both blends share a batch on such
    // devices.
    const bool covers = !premultiply || paint.blend == Blend::Normal;
    const int first = static_cast<int>(m_batch->vertices.size());
    for (const Vertex& vertex : vertices) {
        const Vec2 position = toScreen.point(vertex.position);
        const Color color = vertex.color * paint.color;
        // One translucent or additive vertex settles this for the whole batch, until the next
        // flush.
        m_batch->isOpaque &= color.a >= 1 && paint.blend == Blend::Normal;
        const float weight = premultiply ? clamp01(color.a) : 1;
        m_batch->vertices.push_back({position.x, m_screenSize.y - position.y, toByte(color.r * weight),
                                     toByte(color.g * weight), toByte(color.b * weight), toByte(covers ? color.a : 0),
                                     clamp01(vertex.uv.x * uvScale.x + uvOffset.x),
                                     clamp01(vertex.uv.y * uvScale.y + uvOffset.y)});
    }
    for (const int index : indices)
        m_batch->indices.push_back(first + index);
}

Rect Painter::select(const Sprite& sprite, int level, Blend blend)
{
    Batch& batch = *m_batch;
    const Sprite::Data& data = sprite.data();
    // A texture with changed pixels counts as another one, because triangles gathered earlier
    // still need the old pixels. Plain colour may join a batch on the sprite cache, but a baked
    // sprite does not join one that is only plain, which can then be drawn without a texture.
    const bool sameTexture = data.texture ? data.texture == batch.texture && data.texture->isUpToDate()
                                          : !batch.texture && (batch.onDevice || !data.baked);
    if (!sameTexture || (blend != batch.blend && !m_device->isPremultiplied()))
        flush();
    batch.blend = blend;

    if (data.texture) {
        batch.texture = data.texture;
        batch.onDevice = &data.texture->upload(m_device);
        const Vec2 corner(data.region.x, data.region.y);
        return Rect::between(corner, corner + Vec2(data.region.width, data.region.height));
    }
    // A region without size sends each uv to one white place in the cache, so plain colour can
    // share its texture.
    if (!data.baked)
        return Rect::around(SpriteCache::White, Vec2(0));

    std::optional<Vec2> corner = m_cache.place(*data.baked, level);
    if (!corner && m_isRehearsal)
        return {};
    // Gathered triangles refer to places that clearing gives up, so they are drawn first. A sprite
    // that does not fit even then makes value() throw. The flush also resets the device texture,
    // so that is set afterwards.
    if (!corner) {
        flush();
        m_cache.clear();
        corner = m_cache.place(*data.baked, level).value();
    }
    batch.onDevice = &m_cache.texture();
    return Rect::between(*corner, *corner + data.baked->sizeAt(level));
}

void Painter::beginPlain()
{
    // A batch that is plain so far goes on gathering.
    if (m_batch->onDevice)
        flush();
}

void Painter::flush()
{
    Batch& batch = *m_batch;
    // A rehearsal's triangles are dropped here. Only batches without a texture may go unblended,
    // since isOpaque looks at vertex colours and knows nothing of a sprite's translucent texels.
    if (!batch.indices.empty() && !m_isRehearsal)
        m_device->draw(batch.onDevice, batch.vertices, batch.indices,
                       batch.isOpaque && !batch.onDevice ? std::nullopt : std::optional(batch.blend));
    batch.isOpaque = true;
    batch.vertices.clear();
    batch.indices.clear();
    batch.texture = nullptr;
    batch.onDevice = nullptr;
}

void Painter::rehearse(const std::function<void()>& draw)
{
    // What was gathered before is real and must reach the device before the flag is set.
    flush();
    // Also when the draw throws: what comes next is real.
    struct Ending {
        Painter& painter;
        ~Ending()
        {
            // While the flag is still set, or rehearsed triangles would be drawn.
            painter.flush();
            painter.m_isRehearsal = false;
        }
    };
    m_isRehearsal = true;
    const Ending ending{*this};
    draw();
}

void Painter::pushClip(const Rect& rect)
{
    // Rounded to whole pixels, which is what the device's clip is given in. A nested clip can only
    // shrink the one around it.
    m_clips.push_back(intersection(clip(), Rect::between(glm::round(rect.min()), glm::round(rect.max()))));
    applyClip();
}

void Painter::popClip()
{
    // The first entry is the whole screen and stays, so clip() has something to return even after
    // a pop too many.
    if (m_clips.size() > 1)
        m_clips.pop_back();
    applyClip();
}

void Painter::applyClip()
{
    flush();
    // The device counts from the top: on a screen 1000 high, a clip from 100 to 300 begins at 700.
    const glm::ivec2 corner(clip().x, m_screenSize.y - clip().max().y), size(clip().size());
    m_device->setClip(PixelRect{corner.x, corner.y, size.x, size.y});
}

} // namespace engine
