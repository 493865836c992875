#pragma once

#include "engine/graphics/Renderer.h"

#include <deque>

namespace engine {

/// Base of the renderers that draw a smooth-edged band whose width and colour change from its start to its end.
class StrokeRenderer : public Renderer {
public:
    void describe(Fields& fields) override;

    void setWidths(float start, float end);
    Color startColor() const { return m_startColor; }
    Color endColor() const { return m_endColor; }
    void setColors(Color start, Color end);

protected:
    float widthAt(float along) const { return lerpClamped(m_startWidth, m_endWidth, along); }
    Color colorAt(float along) const { return lerpClamped(m_startColor, m_endColor, along); }

private:
    float m_startWidth = 0.02f, m_endWidth = 0.02f;
    Color m_startColor, m_endColor;
};

/// A line through points of the world, or of its object's own space.
class LineRenderer : public StrokeRenderer {
public:
    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

    const std::vector<Vec3>& points() const { return m_points; }
    /// Resize it and write to it in place. The line is drawn at its object's depth, whatever the points' z.
    std::vector<Vec3>& points() { return m_points; }

private:
    std::vector<Vec3> m_points;
    bool m_worldSpace = true;
    float m_outline = 0;
    Color m_outlineColor = Color::black();
};

/// The path that its object has taken in the last moments. Its start is at the object.
class TrailRenderer : public StrokeRenderer {
public:
    void describe(Fields& fields) override;
    void draw(Painter& painter, const View& view) override;

    void clear() { m_marks.clear(); }

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    void whenDisabled() override { clear(); }
    void eachLateFrame() override;

    float m_lifetime = 0.5f;
    float m_minDistance = 0.05f;
    /// The youngest first.
    std::deque<Mark> m_marks;
};

} // namespace engine
