#pragma once

#include "engine/app/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

/// A canvas on a screen of 1280x720, so that a unit is a pixel and the middle is at (640, 360).
class UiTest : public EngineTest {
protected:
    // The kit's buttons play the game's sounds, and there is no game here.
    UiTest() { engine::Template::define("UI/Common/Button", R"({"Widget": {"size": [240, 72]}, "Button": {}})"); }

    /// `children` is the JSON text of the canvas's children, without the braces.
    void build(const std::string& children)
    {
        m_canvas = spawn(R"({"Canvas": {}, "children": {)" + children + "}}")->get<engine::Canvas>();
        runFrames();
    }

    engine::Object& object(std::string_view path) { return *m_canvas->object().find(path); }

    template <class T = engine::Widget>
    T& get(std::string_view path)
    {
        return *object(path).get<T>();
    }

    engine::Rect onScreen(engine::Widget& widget)
    {
        const engine::Rect world = widget.worldRect();
        return engine::Rect::between(m_canvas->worldToScreen(world.min()), m_canvas->worldToScreen(world.max()));
    }
    engine::Rect onScreen(std::string_view path) { return onScreen(get(path)); }

    /// Counts the emissions of an event from now on.
    const int& count(engine::Event& event)
    {
        int& counter = m_counters.emplace_back(0);
        event.connect(app(), [&counter] { ++counter; });
        return counter;
    }

    engine::Ref<engine::Canvas> m_canvas;

private:
    std::deque<int> m_counters;
};

MATCHER_P4(IsRect, x, y, width, height, "")
{
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
    return glm::distance(arg.min(), engine::Vec2(x, y)) < 0.05f &&
           glm::distance(arg.size(), engine::Vec2(width, height)) < 0.05f;
}
