#include "engine/core/PerRun.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"

#include <chrono>
#include <unordered_set>

namespace engine {
namespace {

using Graphics = std::unordered_set<const Graphic*>;

/// What appears may first have to be shaped, rasterised or read from a file, and a whole window of that would stop the
/// game for several frames. So a frame spends this long on it and leaves the rest to the next, while the window is
/// still faint. What is on the screen already is always drawn.
constexpr auto NewcomersTime = std::chrono::milliseconds(10);

/// Draws the canvases once. Text and sprites lie in different textures, so labels wait until something is about to
/// cover them: a row of captioned buttons then costs two calls of the device rather than two for each button.
class UiPass {
public:
    /// `shown` holds the graphics of the last pass, and is left holding those of this one.
    UiPass(Painter& painter, Graphics& shown)
        : m_painter(painter), m_clip(painter.clip()), m_shownBefore(std::exchange(shown, {})), m_shown(shown)
    {
        m_shown.reserve(m_shownBefore.size());
        m_painter.pushClip(m_clip);
    }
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
        if (!m_shownBefore.contains(&graphic) && Display::current().mayPostpone())
            return drawNewcomer(graphic, state);
        m_shown.insert(&graphic);
        const Rect bounds = state.toScreen.bounds(graphic.drawnRect());
        if (dynamic_cast<Label*>(&graphic)) {
            m_waiting.push_back({&graphic, &state, bounds});
            return;
        }
        if (std::ranges::any_of(m_waiting, [&](const WaitingLabel& label) { return label.bounds.intersects(bounds); }))
            drawWaitingLabels();
        graphic.draw(m_painter, state);
    }

    void drawNewcomer(Graphic& graphic, const UiState& state)
    {
        if (m_spentOnNewcomers >= NewcomersTime)
            return;
        m_shown.insert(&graphic);
        drawWaitingLabels();
        const auto start = std::chrono::steady_clock::now();
        graphic.draw(m_painter, state);
        m_spentOnNewcomers += std::chrono::steady_clock::now() - start;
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
    const Graphics m_shownBefore;
    Graphics& m_shown;
    std::chrono::nanoseconds m_spentOnNewcomers{0};
};

void drawUi(Painter& painter, Graphics& shown)
{
    layOutUi();
    const std::vector<UiNode> nodes = flattenUi(true, [](Component& component) {
        return dynamic_cast<Graphic*>(&component) || dynamic_cast<Renderer*>(&component);
    });
    UiPass pass(painter, shown);
    for (const UiNode& node : nodes)
        log::guarded([&] { pass.draw(node); });
}

struct UiDrawing : Tracked {
    UiDrawing()
    {
        Display::current().drawOverlay.connect(this, [this](Painter& painter) { drawUi(painter, shown); });
    }

    Graphics shown;
};

} // namespace

void startDrawingUi()
{
    perRun<UiDrawing>();
}

} // namespace engine
