#pragma once

#include "engine/graphics/Sprite.h"

#include <functional>
#include <span>

namespace engine {

class Device;
class SpriteCache;

enum class Blend { Normal, Additive };

/// How a shape is laid on the screen.
struct Paint {
    /// Multiplies the sprite and the vertex colours.
    Color color;
    Blend blend = Blend::Normal;
    /// From 0, the sprite's own colours, to 1, greys only.
    float grey = 0;
};

struct Vertex {
    Vec2 position{0};
    Color color;
    /// A place on the sprite, as fractions of its size from the lower left corner.
    Vec2 uv{0};
};

/// Draws triangles, in as few calls of the device as their order allows: all baked sprites share a texture, and only
/// another texture, another clip rectangle or a large plain area costs a call. Screen positions are pixels from the
/// lower left corner, as the finger's are. Every shape is given in a space of the caller's, with the map from there to
/// the screen. An empty sprite draws plain colour.
class Painter {
public:
    Painter(std::shared_ptr<Device> device, SpriteCache& cache, Vec2 screenSize);
    ~Painter();

    Vec2 screenSize() const { return m_screenSize; }

    /// The sprite, stretched over `rect`.
    void drawSprite(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint = {});
    /// A part of the sprite (fractions from its lower left corner), stretched over `rect`.
    void drawPart(const Sprite& sprite, const Rect& part, const Affine& toScreen, const Rect& rect,
                  const Paint& paint = {});
    /// A nine-slice: the sprite's border keeps its size, times `borderScale`, or shrinks to fit a small `rect`.
    void drawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Paint& paint = {},
                    float borderScale = 1);
    /// Triangles, three indices each.
    void drawMesh(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices,
                  std::span<const int> indices, const Paint& paint = {});
    /// A sheet of vertices, `columns` a row, joined by quads.
    void drawGrid(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices, int columns,
                  const Paint& paint = {});

    /// Until the matching `popClip`, draws only within `rect` and the clips before it. In screen pixels.
    void pushClip(const Rect& rect);
    void popClip();
    /// The part of the screen that can be drawn on now.
    const Rect& clip() const { return m_clips.back(); }

    /// Announces a large mesh without a sprite: it is worth a draw call to spare its pixels the look at a white texel.
    void beginPlain();
    /// Hands what has been gathered to the device.
    void flush();

    /// Runs `draw` only to make ready the sprites and glyphs that it needs: nothing that it draws reaches the device,
    /// and a full cache is left to what is on the screen.
    void rehearse(const std::function<void()>& draw);

private:
    struct Batch;

    void addMesh(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices,
                 std::span<const int> indices, const Paint& paint);
    /// False when the sheet is too small for that, or slanted.
    bool drawInPatches(const Sprite& sprite, const Affine& toScreen, std::span<const Vertex> vertices, int columns,
                       const Paint& paint);
    void append(const Sprite& sprite, int level, const Affine& toScreen, std::span<const Vertex> vertices,
                std::span<const int> indices, const Paint& paint);
    /// Makes the batch ready for a mesh, and gives the place of the sprite's pixels on its texture.
    Rect select(const Sprite& sprite, int level, Blend blend);
    void applyClip();

    std::shared_ptr<Device> m_device;
    SpriteCache& m_cache;
    Vec2 m_screenSize;
    std::vector<Rect> m_clips;
    std::unique_ptr<Batch> m_batch;
    bool m_isRehearsal = false;
};

} // namespace engine
