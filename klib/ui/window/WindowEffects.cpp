#include "klib/ui/window/WindowEffects.h"

#include "engine/ui/Canvas.h"

namespace KLib {

UIAlphaEvent::UIAlphaEvent(Ref<CanvasGroup> canvasGroup, float initAlpha, float destAlpha, float eventTime)
    : m_canvasGroup(std::move(canvasGroup)), m_initAlpha(initAlpha), m_destAlpha(destAlpha), m_eventTime(eventTime)
{
    if (!m_canvasGroup)
        Console::warning("CanvasGroup is null");
    Console::assertThat(eventTime > 0, "invalid event time {0}", eventTime);
}

void UIAlphaEvent::run(Ref<Object> eventObject, Action callback)
{
    UIEvent::run(std::move(eventObject), std::move(callback));
    setStateCase(eState::ChangeAlpha);
}

void UIAlphaEvent::initState()
{
    addStateCase(eState::ChangeAlpha,
                 {.begin = [this] { beginChangeAlpha(); }, .update = [this] { updateChangeAlpha(); }});
}

void UIAlphaEvent::beginChangeAlpha()
{
    if (!m_canvasGroup)
        return end();
    m_canvasGroup->setAlpha(m_initAlpha);
    m_updater.initialize(m_initAlpha, m_destAlpha, m_eventTime);
}

void UIAlphaEvent::updateChangeAlpha()
{
    m_updater.update(Time::unscaledDelta(), [this](bool isEnd, float alpha) {
        if (m_canvasGroup)
            m_canvasGroup->setAlpha(alpha);
        if (isEnd)
            end();
    });
}

void UIScaleEvent::run(Ref<Object> eventObject, Action callback)
{
    UIEvent::run(eventObject, std::move(callback));
    if (!eventObject)
        return end();
    m_eventObject = eventObject;
    m_firstLocalScale = getFirstScale(*eventObject);
    m_zoomInLocalScale = getZoomInScale(*eventObject);
    m_zoomOutLocalScale = getZoomOutScale(*eventObject);
    setStateCase(eState::ZoomIn);
}

void UIScaleEvent::initState()
{
    addStateCase(eState::ZoomIn, {.begin = [this] { beginZoomIn(); }, .update = [this] { updateZoomIn(); }});
    addStateCase(eState::ZoomOut, {.begin = [this] { beginZoomOut(); }, .update = [this] { updateZoomOut(); }});
}

void UIScaleEvent::beginZoomIn()
{
    m_eventObject->setLocalScale(m_firstLocalScale);
    m_updater.initialize(m_firstLocalScale, m_zoomInLocalScale, m_zoomInTime);
}

void UIScaleEvent::updateZoomIn()
{
    if (stepScale())
        setStateCase(eState::ZoomOut);
}

void UIScaleEvent::beginZoomOut()
{
    m_updater.initialize(m_zoomInLocalScale, m_zoomOutLocalScale, m_zoomOutTime);
}

void UIScaleEvent::updateZoomOut()
{
    if (stepScale())
        end();
}

bool UIScaleEvent::stepScale()
{
    bool isOver = false;
    m_updater.update(Time::unscaledDelta(), [&](bool isEnd, Vec2 scale) {
        if (m_eventObject)
            m_eventObject->setLocalScale(scale);
        isOver = isEnd;
    });
    return isOver;
}

} // namespace KLib
