#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Painter.h"

namespace engine {

/// What a renderer is being drawn into.
struct View {
    /// For a renderer among a canvas's widgets: unlit, and one pixel of a sprite to a unit.
    static View ofCanvas(const Affine& worldToScreen, Vec2 screenSize, float alpha);

    Affine toScreen;
    /// In world units.
    Rect visible;
    /// The opacity of the groups above the renderer.
    float alpha = 1;
    /// The size of one pixel of a sprite's drawing.
    float spriteScale = 1 / Sprite::PixelsPerUnit;
    bool onCanvas = false;
};

/// How much of an effect applies. As a field: true, false or a number from 0 to 1.
struct Share {
    float value = 0;
};

template <>
struct Codec<Share> {
    static void read(const Reader& in, Share& share);
};

/// Base of everything that is drawn in the world. Renderers are drawn from far to near, and at one depth in the order
/// of the tree. They do their work in `draw`, from their fields and the time, so a frame that is not drawn is free.
class Renderer : public Component {
public:
    void describe(Fields& fields) override;
    virtual void draw(Painter& painter, const View& view) = 0;

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    Ref<Material> material() const { return m_material; }
    void setMaterial(Ref<Material> material) { m_material = std::move(material); }

protected:
    /// The renderer's colour under the light, the fog and its groups' opacity.
    Paint basePaint(const View& view) const;
    /// The same, tinted by the material.
    Paint tintedPaint(const View& view) const;
    /// Seconds for looks that move by themselves.
    double time() const { return m_unscaled ? Time::realElapsed() : Time::elapsed(); }

    Color m_color;
    Ref<Material> m_material;
    Share m_lit, m_fog;
    bool m_additive = false;
    bool m_unscaled = false;
};

/// Fades every renderer on its object and below it.
class RenderGroup : public Component {
public:
    void describe(Fields& fields) override { fields("alpha", m_alpha); }

    float alpha() const { return m_alpha; }
    void setAlpha(float alpha) { m_alpha = alpha; }

private:
    float m_alpha = 1;
};

/// Base of a component that draws its object and all below it itself, as a canvas does: the world leaves them out.
class DrawingRoot : public Component {};

/// Draws every live renderer of the stage.
void drawWorld(Painter& painter, View view);

} // namespace engine
