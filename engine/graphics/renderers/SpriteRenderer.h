#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {

/// How a sprite moves by itself. Swimmers face +x.
enum class Bend {
    None,
    /// A fish's beat, which grows toward the tail.
    Tail,
    /// An eel's wave, along the whole body.
    Wave,
    /// A jelly's squeeze, from the top down.
    Pulse,
    /// A plant's sideways sway, which grows with the height above (or below) the pivot.
    Sway,
    /// A flag's flutter, which grows with the distance to the side of the pivot.
    Flag
};

template <>
struct Codec<Bend> {
    static void read(const Reader& in, Bend& bend);
};

/// A sprite with its pivot on the object: plain, repeated along x, or bending.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

    const Sprite& sprite() const { return m_sprite; }
    void setSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    bool flipX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    float bendSpeed() const { return m_bendSpeed; }
    /// The bend goes on from where it is, so the speed may change in every frame.
    void setBendSpeed(float speed) { m_bendSpeed = speed; }

    /// In the world, around the visible part of one unbent sprite.
    Rect bounds() const;

private:
    Rect localRect(float spriteScale) const;
    Affine toWorld() const;
    void drawTiled(Painter& painter, const View& view, const Paint& paint) const;
    void drawBent(Painter& painter, const View& view, const Paint& paint);

    Sprite m_sprite;
    bool m_flipX = false;
    float m_tileWidth = 0;
    bool m_endless = false;
    float m_scroll = 0;
    Bend m_bend = Bend::None;
    float m_bendAmount = 1;
    float m_bendSpeed = 1;
    double m_bendCycles = 0;
    double m_bentAt = 0;
};

} // namespace engine
