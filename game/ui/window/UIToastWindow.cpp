#include "game/ui/window/UIToastWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTree.h"
#include "game/shell/text/TextExtension.h"

namespace {

/// Canvas units between the panel and the words that it keeps off, and between it and the screen's edges.
constexpr float Clearance = 6;
/// How far apart the places are that the panel tries.
constexpr float Step = 4;

/// The words that a player can read in a window: its labels with text, as much of each as its masks let through, in
/// the space of `space`.
std::vector<Rect> wordsOf(const Object& window, const Object& space)
{
    std::vector<Rect> words;
    const Ref<Canvas> canvas = Canvas::rootOf(space);
    if (!canvas)
        return words;
    const Affine fromWorld = space.toWorld().inverse();
    for (const auto& [component, state] :
         flattenUi(true, [](Component& component) { return dynamic_cast<Label*>(&component) != nullptr; })) {
        const auto& label = static_cast<const Label&>(*component);
        if (label.text().empty() || label.color().a <= 0 || !label.object().isWithin(window))
            continue;
        const Rect onScreen = overlapOf(state.toScreen.bounds(label.drawnRect()), state.clip);
        if (!hasArea(onScreen))
            continue;
        const Vec3 low = canvas->screenToWorld(onScreen.min()), high = canvas->screenToWorld(onScreen.max());
        words.push_back(
            fromWorld.bounds(Rect::between(glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high)))));
    }
    return words;
}

/// To a hair, so that rounding starts no search.
Rect rounded(const Rect& rect)
{
    return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
}

std::vector<Rect> rounded(std::vector<Rect> rects)
{
    for (Rect& rect : rects)
        rect = rounded(rect);
    return rects;
}

float covered(const Rect& rect, const std::vector<Rect>& words)
{
    float area = 0;
    for (const Rect& word : words)
        if (const Rect both = overlapOf(rect, word); hasArea(both))
            area += both.width * both.height;
    return area;
}

} // namespace

void UIToastWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("desc", m_desc);
}

void UIToastWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_desc);
}

void UIToastWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const auto& options = createData->as<UIToastWindowCreateData>();
    TextExtension::setText(m_desc, options.desc);
    m_closeDelay = options.closeDelay;
    m_closeCallback = options.closeCallback;
    m_placement = {};
    if (!useFade())
        startRoutine(coCloseLater());
}

void UIToastWindow::onFadeOpenDone()
{
    startRoutine(coCloseLater());
}

void UIToastWindow::whenEnabled()
{
    // The timer died when another window hid this one.
    if (isOpen() && !isWindowTwenning())
        startRoutine(coCloseLater());
}

void UIToastWindow::eachLateFrame()
{
    keepOffWordsBelow();
}

void UIToastWindow::keepOffWordsBelow()
{
    if (!m_home)
        m_home = m_windowTransform->anchoredPosition();
    if (!m_prevWindow || !m_prevWindow->object().isActive()) {
        m_windowTransform->setAnchoredPosition(*m_home);
        return;
    }
    // The window below takes no touches while the toast is open, but its texts may still change: a price that the
    // store has just told, a count on its way up. The panel takes its size from its text once it is laid out.
    const Rect screen = object().get<Widget>()->rect();
    const Rect now = object().toWorld().inverse().bounds(m_windowTransform->worldRect());
    std::vector<Rect> words = wordsOf(m_prevWindow->object(), object());
    for (Rect& word : words)
        word = word.grown(Clearance);
    const Placement placement{rounded(words), rounded(screen), rounded(Rect{0, 0, now.width, now.height})};
    if (placement == m_placement)
        return;
    const bool isSameShape = placement.screen == m_placement.screen && placement.size == m_placement.size;
    m_placement = placement;

    // Where it stands, if only the words below changed and it covers none there, so that it moves no more than it
    // must.
    const Vec2 toHome = *m_home - m_windowTransform->anchoredPosition();
    const Rect home{now.x + toHome.x, now.y + toHome.y, now.width, now.height};
    const Vec2 lowest = screen.min() + Clearance - home.min(), highest = screen.max() - Clearance - home.max();
    const auto isOnScreen = [&](Vec2 shift) {
        return glm::all(glm::greaterThanEqual(shift, lowest)) && glm::all(glm::lessThanEqual(shift, highest));
    };
    if (isSameShape && isOnScreen(-toHome) && covered(now, words) == 0)
        return;

    // Else as near its place as it can be, where a move sideways counts double, as it looks more out of place. The
    // places tried line up with it, so that it keeps to the middle if it can.
    Vec2 best{0, 0};
    float bestCover = covered(home, words), bestDistance = 0;
    const Vec2 first = glm::ceil(lowest / Step) * Step;
    for (float dy = first.y; dy <= highest.y; dy += Step)
        for (float dx = first.x; dx <= highest.x; dx += Step) {
            const float distance = std::abs(dy) + 2 * std::abs(dx);
            if (bestCover == 0 && distance >= bestDistance)
                continue;
            const float cover = covered(Rect{home.x + dx, home.y + dy, home.width, home.height}, words);
            if (cover < bestCover || (cover == bestCover && distance < bestDistance)) {
                best = {dx, dy};
                bestCover = cover;
                bestDistance = distance;
            }
        }
    m_windowTransform->setAnchoredPosition(*m_home + best);
}

void UIToastWindow::onClose()
{
    onClose(m_closeCallback, 0);
}

Routine UIToastWindow::coCloseLater()
{
    for (float shown = 0; shown < m_closeDelay; shown += Time::unscaledDelta())
        co_await nextFrame();
    onClose();
}
