#include "engine/core/PerRun.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"

#include <chrono>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

using Graphics = std::unordered_set<const Graphic*>;
/// Graphics whose art was made ready while they waited unseen, and that have not been drawn since.
using Ready = std::unordered_map<const Graphic*, Ref<Graphic>>;

/// What appears may first have to be shaped, rasterised or read from a file, and a whole window of that would stop the
/// game for several frames. So a frame spends this long on it and leaves the rest to the next, while the window is
/// still faint. What is on the screen already is always drawn, and so is what was made ready while it waited unseen.
constexpr auto NewcomersTime = std::chrono::milliseconds(10);

/// Draws the canvases once. Text and sprites lie in different textures, so labels wait until something is about to
/// cover them: a row of captioned buttons then costs two calls of the device rather than two for each button.
class UiPass {
public:
    /// `shown` holds the graphics of the last pass, and is left holding those of this one.
    UiPass(Painter& painter, Graphics& shown, Ready& ready)
        : m_painter(painter), m_clip(painter.clip()), m_shownBefore(std::exchange(shown, {})), m_shown(shown),
          m_ready(ready)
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

    /// With the time that the newcomers left, makes the art of a graphic that is not seen yet ready, as if it were
    /// drawn in full view. False when there is no time left for it.
    bool rehearse(Graphic& graphic, const UiState& state)
    {
        if (m_shown.contains(&graphic) || isReady(graphic) || !isWorthDrawing(graphic, state))
            return true;
        if (m_spentOnNewcomers >= NewcomersTime)
            return false;
        clipTo(state.clip);
        drawWaitingLabels();
        UiState inView = state;
        inView.alpha = 1;
        const auto start = std::chrono::steady_clock::now();
        m_painter.rehearse([&] { graphic.draw(m_painter, inView); });
        m_spentOnNewcomers += std::chrono::steady_clock::now() - start;
        m_ready.emplace(&graphic, Ref(graphic));
        return true;
    }

private:
    struct WaitingLabel {
        Graphic* label;
        const UiState* state;
        Rect bounds;
    };

    static bool isWorthDrawing(const Graphic& graphic, const UiState& state)
    {
        return graphic.color().a > 0 && state.toScreen.bounds(graphic.widget().rect()).intersects(state.clip);
    }

    void drawGraphic(Graphic& graphic, const UiState& state)
    {
        if (!isWorthDrawing(graphic, state))
            return;
        clipTo(state.clip);
        if (!m_shownBefore.contains(&graphic) && !takeReady(graphic) && Display::current().mayPostpone())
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

    bool isReady(const Graphic& graphic) const
    {
        // Another graphic may have come to live where a destroyed one did.
        const auto found = m_ready.find(&graphic);
        return found != m_ready.end() && found->second.get() == &graphic;
    }

    bool takeReady(const Graphic& graphic)
    {
        const bool ready = isReady(graphic);
        m_ready.erase(&graphic);
        return ready;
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
    Ready& m_ready;
    std::chrono::nanoseconds m_spentOnNewcomers{0};
};

bool isWithin(const Object& object, const Object& ancestor)
{
    for (const Object* at = &object; at; at = at->parent().get())
        if (at == &ancestor)
            return true;
    return false;
}

struct UiDrawing : Tracked {
    UiDrawing()
    {
        Display::current().drawOverlay.connect(this, [this](Painter& painter) { draw(painter); });
    }

    void draw(Painter& painter)
    {
        layOutUi();
        const std::vector<UiNode> nodes = flattenUi(true, [](Component& component) {
            return dynamic_cast<Graphic*>(&component) || dynamic_cast<Renderer*>(&component);
        });
        UiPass pass(painter, shown, ready);
        for (const UiNode& node : nodes)
            log::guarded([&] { pass.draw(node); });
        std::erase_if(unseen, [](const Ref<Object>& object) { return !object; });
        std::erase_if(ready, [](const auto& graphic) { return !graphic.second; });
        if (!unseen.empty() && Display::current().mayPostpone())
            rehearseUnseen(pass);
    }

    /// As far as the time allows. Once all of it is ready, the subtrees are let go.
    void rehearseUnseen(UiPass& pass)
    {
        bool isAllReady = true;
        for (const auto& [component, state] :
             flattenUi(false, [](Component& it) { return !!dynamic_cast<Graphic*>(&it); }))
            if (std::ranges::any_of(unseen, [&](const Ref<Object>& it) { return isWithin(component->object(), *it); }))
                log::guarded([&] { isAllReady &= pass.rehearse(static_cast<Graphic&>(*component), state); });
        if (isAllReady)
            unseen.clear();
    }

    Graphics shown;
    Ready ready;
    std::vector<Ref<Object>> unseen;
};

} // namespace

void startDrawingUi()
{
    perRun<UiDrawing>();
}

void prepareUi(Object& unseen)
{
    perRun<UiDrawing>().unseen.emplace_back(unseen);
}

} // namespace engine
