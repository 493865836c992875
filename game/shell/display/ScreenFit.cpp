/*
 * Chooses from the screen's proportions whether a canvas matches width or height, and turns a safe
 * area into widget anchors.
 */
#include "game/shell/display/ScreenFit.h"

#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float MatchWidth = 0, MatchHeight = 1;

Vec2 screenSize()
{
    return Application::current().screenSize();
}

} // namespace

void AutoReferenceResolutionMatch::setMatch()
{
    // 1080 x 2160 gives 0.5 and matches the width; 1080 x 1920 gives 0.5625 and matches the
    // height.
    object().get<Canvas>()->setMatch(screenSize().x / screenSize().y <= 0.5f ? MatchWidth : MatchHeight);
}

void CanvasMatchWidthOrHeight::whenCreated()
{
    object().get<Canvas>()->setMatch(screenSize().y / screenSize().x >= 0.6f ? MatchWidth : MatchHeight);
}

void SafeAreaApplyer::describe(Fields& fields)
{
    fields("isWidth", m_isWidth);
    fields("isHeight", m_isHeight);
}

void SafeAreaApplyer::apply(const Rect& safeArea)
{
    Widget& widget = object().getOrAdd<Widget>();
    const glm::bvec2 applies{m_isWidth, m_isHeight};
    // An axis whose flag is off keeps its anchors. On a screen 2000 high, a safe area from 100 to
    // 1900 gives 0.05 and 0.95.
    widget.setAnchors(glm::mix(widget.anchorMin(), safeArea.min() / screenSize(), applies),
                      glm::mix(widget.anchorMax(), safeArea.max() / screenSize(), applies));
}

void SafeAreaApplyer::eachFrame()
{
    apply(Rect::between(Vec2(0), screenSize()));
}
