#pragma once

#include "klib/core/motion/UpdateLerp.h"
#include "klib/ui/window/UIWindowEvent.h"

namespace engine {
class CanvasGroup;
}

namespace KLib {

/// Fades a canvas group in unscaled time, whichever object it is run on.
class UIAlphaEvent : public UIEvent {
public:
    UIAlphaEvent(Ref<CanvasGroup> canvasGroup, float initAlpha, float destAlpha, float eventTime);

    /// Without a canvas group it ends at once.
    void run(Ref<Object> eventObject, Action callback) override;

protected:
    void initState() override;

private:
    enum class eState { ChangeAlpha };

    void beginChangeAlpha();
    void updateChangeAlpha();

    Ref<CanvasGroup> m_canvasGroup;
    UpdateLerpValue m_updater;
    float m_initAlpha, m_destAlpha, m_eventTime;
};

/// Scales an object in unscaled time: from a first scale to a zoom-in scale, and on to a zoom-out scale. Each is
/// worked out from the object's scale when the effect is run.
class UIScaleEvent : public UIEvent {
public:
    UIScaleEvent(float zoomInTime, float zoomOutTime, float zoomInScale)
        : m_zoomInScale(zoomInScale), m_zoomInTime(zoomInTime), m_zoomOutTime(zoomOutTime)
    {
    }

    void run(Ref<Object> eventObject, Action callback) override;

protected:
    void initState() override;
    virtual Vec2 getFirstScale(const Object& object) const { return object.localScale(); }
    virtual Vec2 getZoomInScale(const Object& object) const { return object.localScale(); }
    virtual Vec2 getZoomOutScale(const Object& object) const { return object.localScale(); }

    float m_zoomInScale;

private:
    enum class eState { ZoomIn, ZoomOut };

    void beginZoomIn();
    void updateZoomIn();
    void beginZoomOut();
    void updateZoomOut();
    /// Whether this leg is over.
    bool stepScale();

    float m_zoomInTime, m_zoomOutTime;
    Ref<Object> m_eventObject;
    Vec2 m_firstLocalScale{0}, m_zoomInLocalScale{0}, m_zoomOutLocalScale{0};
    UpdateLerp<Vec2> m_updater;
};

/// Grows from nothing, overshoots and settles.
class UIOpenScaleEvent : public UIScaleEvent {
public:
    using UIScaleEvent::UIScaleEvent;

protected:
    Vec2 getFirstScale(const Object&) const override { return Vec2(0); }
    Vec2 getZoomInScale(const Object& object) const override { return object.localScale() * m_zoomInScale; }
};

/// Swells, then shrinks to nothing.
class UICloseScaleEvent : public UIScaleEvent {
public:
    using UIScaleEvent::UIScaleEvent;

protected:
    Vec2 getZoomInScale(const Object& object) const override { return object.localScale() * m_zoomInScale; }
    Vec2 getZoomOutScale(const Object&) const override { return Vec2(0); }
};

} // namespace KLib
