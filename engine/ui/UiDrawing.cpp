#include "engine/core/PerRun.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

/// Draws the canvases once. Text and sprites lie in different textures, so labels wait until something is about to
/// cover them: a row of captioned buttons then costs two calls of the device rather than two for each button.
class UiPass {
public:
    explicit UiPass(Painter& painter) : m_painter(painter), m_clip(painter.clip()) { m_painter.pushClip(m_clip); }
    UiPass(const UiPass&) = delete;
    ~UiPass()
    {
        drawWaitingLabels();
        m_painter.popClip();
    }

    void draw(const UiNode& node)
    {
        if (auto* graphic = dynamic_cast<Graphic*>(node.component))
            drawGraphic(*graphic, node.state);
        else
            drawRenderer(static_cast<Renderer&>(*node.component), node.state);
    }

private:
    struct WaitingLabel {
        Graphic* label;
        const UiState* state;
        Rect bounds;
    };

    void drawGraphic(Graphic& graphic, const UiState& state)
    {
        if (graphic.color().a <= 0 || !state.toScreen.bounds(graphic.widget().rect()).intersects(state.clip))
            return;
        clipTo(state.clip);
        const Rect bounds = state.toScreen.bounds(graphic.drawnRect());
        if (dynamic_cast<Label*>(&graphic)) {
            m_waiting.push_back({&graphic, &state, bounds});
            return;
        }
        if (std::ranges::any_of(m_waiting, [&](const WaitingLabel& label) { return label.bounds.intersects(bounds); }))
            drawWaitingLabels();
        graphic.draw(m_painter, state);
    }

    void drawRenderer(Renderer& renderer, const UiState& state)
    {
        clipTo(state.clip);
        drawWaitingLabels();
        const Affine worldToScreen = state.toScreen * renderer.object().toWorld().inverse();
        renderer.draw(m_painter, View::ofCanvas(worldToScreen, m_painter.screenSize(), state.alpha));
    }

    void clipTo(const Rect& clip)
    {
        if (clip == m_clip)
            return;
        drawWaitingLabels();
        m_painter.popClip();
        m_painter.pushClip(m_clip = clip);
    }

    void drawWaitingLabels()
    {
        for (const WaitingLabel& waiting : m_waiting)
            log::guarded([&] { waiting.label->draw(m_painter, *waiting.state); });
        m_waiting.clear();
    }

    Painter& m_painter;
    Rect m_clip;
    std::vector<WaitingLabel> m_waiting;
};

void drawUi(Painter& painter)
{
    layOutUi();
    const std::vector<UiNode> nodes = flattenUi(true, [](Component& component) {
        return dynamic_cast<Graphic*>(&component) || dynamic_cast<Renderer*>(&component);
    });
    UiPass pass(painter);
    for (const UiNode& node : nodes)
        log::guarded([&] { pass.draw(node); });
}

struct UiDrawing : Tracked {
    UiDrawing() { Display::current().drawOverlay.connect(this, drawUi); }
};

} // namespace

void startDrawingUi()
{
    perRun<UiDrawing>();
}

} // namespace engine
