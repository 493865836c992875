#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Paint;

/// A sprite in a widget's rectangle, or a plain colour when it has none. A widget that was given no size takes the
/// sprite's.
class Image final : public Graphic {
public:
    enum class Mode {
        /// Sliced when the sprite has a border, else KeepAspect.
        Auto,
        Stretch,
        KeepAspect,
        /// Fills the rectangle and is cropped to it.
        Cover,
        Sliced
    };
    /// How the fill amount shows: the direction in which the picture grows. Radial ones begin at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    void describe(Fields& fields) override;

    const Sprite& sprite() const { return m_sprite; }
    void setSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    /// Gives the widget the sprite's own size.
    void setNativeSize();
    void setMode(Mode mode) { m_mode = mode; }

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount) { m_fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }
    float grayScale() const { return m_grayScale; }
    void setGrayScale(float amount) { m_grayScale = amount; }
    /// Only the sprite's shape, in the flat colour.
    bool isSilhouette() const { return m_silhouette; }
    void setSilhouette(bool silhouette) { m_silhouette = silhouette; }

    void draw(Painter& painter, const UiState& state) override;

private:
    void whenCreated() override;
    Mode effectiveMode() const;
    Rect filledPart(Rect whole) const;
    void drawGauge(Painter& painter, const Sprite& sprite, const Affine& toScreen, const Paint& paint) const;

    Sprite m_sprite;
    Mode m_mode = Mode::Auto;
    Fill m_fill = Fill::Right;
    float m_fillAmount = 1;
    float m_borderScale = 1;
    float m_grayScale = 0;
    bool m_silhouette = false;
    bool m_additive = false;
};

} // namespace engine
