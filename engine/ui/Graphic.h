#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Painter;

/// Something drawn in a widget's rectangle: an Image or a Label.
class Graphic : public UiComponent {
public:
    void describe(Fields& fields) override
    {
        fields("color", m_color);
        fields("blocksTouches", m_blocksTouches);
    }

    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    void setAlpha(float alpha) { m_color.a = alpha; }
    /// Off by default. Buttons, touch areas and scroll views take touches without it.
    bool blocksTouches() const { return m_blocksTouches; }
    void setBlocksTouches(bool blocks) { m_blocksTouches = blocks; }

    /// What `draw` covers, in the object's own space.
    virtual Rect drawnRect() const { return widget().rect(); }
    virtual void draw(Painter& painter, const UiState& state) = 0;

protected:
    Color m_color;

private:
    bool m_blocksTouches = false;
};

} // namespace engine
