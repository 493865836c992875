#pragma once

#include "engine/graphics/Renderer.h"
#include "game/Prelude.h"

namespace engine {
class Label;
}

// Tools for looking into a scene. No shipped scene carries them.

/// Asks for 60 frames a second.
class FrameRate : public Component {
private:
    void whenStarted() override;
};

/// Base of the readouts that are written over everything, in screen pixels from the top left corner.
class BaseDisplay : public Component {
public:
    struct Style {
        float fontSize;
        Color color;
    };

    void describe(Fields& fields) override;
    virtual Rect getRect() const;
    virtual Style getStyle() const;

protected:
    /// Shows a line during this frame, and moves `rect` down to the next one.
    void drawLabel(Rect& rect, std::string text, const Style& style);

private:
    virtual void draw() = 0;
    void eachLateFrame() override;

    Vec2 m_position{0};
    Color m_color;
    Ref<Object> m_canvas;
    int m_linesDrawn = 0;
};

/// The smoothed frame time and rate.
class FPSDisplay : public BaseDisplay {
private:
    void eachFrame() override;
    void draw() override;

    float m_deltaTime = 0;
};

/// Washes the whole view with its material's colour. On a camera, which stands in front of the world.
class CustomImageEffect : public Renderer {
public:
    void describe(Fields& fields) override { fields("EffectMaterial", m_material); }
    void draw(Painter& painter, const View& view) override;
};

/// Marks out a space while a scene is being laid out.
class DisplayDummy : public Component {
public:
    void describe(Fields& fields) override { fields("size", m_size); }

private:
    Vec3 m_size{1};
};

/// Marks an object that is there to judge its pictures' compression by.
class TestCompression : public Component {};
