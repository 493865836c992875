/*
 * Morphs one object into the size, position, scale and rotation of another over time. The
 * component only hosts the routine: the object that changes is `src`, and the one destroyed at the
 * end is the component's own.
 */
#include "klib/ui/widget/UITransformObject.h"

#include "engine/ui/Widget.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace KLib {

// Needs a Widget on the object. Scale and rotation are local, so the two objects match fully when
// their parents are scaled and turned alike.
struct UITransformObject::Shape {
    explicit Shape(const Object& object)
        : size(object.get<Widget>()->size()), position(object.position()), scale(object.localScale()),
          rotation(object.localRotation())
    {
    }

    void blendInto(Object& object, const Shape& other, float t) const
    {
        object.get<Widget>()->setSize(lerpClamped(size, other.size, t));
        object.setPosition(lerpClamped(position, other.position, t));
        object.setLocalScale(lerpClamped(scale, other.scale, t));
        object.setLocalRotation(t < 1 ? lerpAngle(rotation, other.rotation, t) : other.rotation);
    }

    Vec2 size;
    Vec3 position;
    Vec2 scale;
    float rotation;
};

Ref<UITransformObject> UITransformObject::create(const Ref<Object>& parent)
{
    UITransformObject& morph = Object::create("UITransformObject").add<UITransformObject>();
    morph.initialize(parent);
    return morph;
}

void UITransformObject::initialize(const Ref<Object>& parent)
{
    CanvasUIHelper::setParent(parent, object());
}

void UITransformObject::start(Ref<Object> src, const Ref<Object>& dest, float transformTime, bool isDoneDestroy,
                              Callback callback)
{
    m_coTransform.stop();
    // The target's shape is copied now, so `dest` may move or vanish during the morph.
    m_coTransform =
        startRoutine(coMove(std::move(src), Shape(*dest), transformTime, isDoneDestroy, std::move(callback)));
}

void UITransformObject::Dispose(bool disposing)
{
    // The source stays half-way, and neither the final callback nor the destruction follows.
    if (disposing)
        m_coTransform.stop();
}

Routine UITransformObject::coMove(Ref<Object> src, Shape dest, float transformTime, bool isDoneDestroy,
                                  Callback callback)
{
    const Shape start(*src);
    // A time of 0 skips the loop, and with it the division, and goes straight to the end. With 0.5
    // seconds and frames of 0.2, t is 0, 0.4, 0.8 and then 1.
    for (float elapsed = 0; elapsed < transformTime;) {
        start.blendInto(*src, dest, elapsed / transformTime);
        elapsed += Time::smoothDelta();
        invokeIfSet(callback, false);
        co_await nextFrame();
    }
    start.blendInto(*src, dest, 1);
    invokeIfSet(callback, true);
    if (isDoneDestroy)
        object().destroy();
}

} // namespace KLib
