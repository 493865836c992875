#include "klib/ui/base/CanvasUIHelper.h"

#include "engine/app/Application.h"
#include "engine/app/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "klib/core/Console.h"
#include "klib/core/helper/EngineHelper.h"

namespace KLib::CanvasUIHelper {

void setParent(const Ref<Object>& parent, const Ref<Object>& child, bool isFullScreen, bool resetLocalPosition,
               bool resetLocalScale, bool resetLocalRotation)
{
    Console::assertThat(parent, "parent is null");
    EngineHelper::setParent(parent, child, resetLocalPosition, resetLocalScale, resetLocalRotation);
    if (child && isFullScreen)
        setFullScreen(child);
}

void setFullScreen(const Ref<Object>& obj)
{
    if (Console::assertThat(obj, "obj is null"))
        obj->getOrAdd<Widget>().fillParent();
}

void setFront(const Ref<Object>& parent, const Ref<Object>& child)
{
    setParent(parent, child, false, true, true, false);
    if (parent && child)
        child->setSiblingIndex(parent->childCount() - 1);
}

Vec3 mouseToScreenSpacePosition(const Ref<Canvas>& canvas)
{
    Console::assertThat(canvas);
    return canvas->screenToWorld(Input::current().pointer());
}

Vec2 worldToCanvasPosition(const Ref<Camera>& camera, const Ref<Widget>& canvasRect, Vec2 worldPosition)
{
    Console::assertThat(camera, "camera is null");
    Console::assertThat(canvasRect, "canvasRect is null");
    return (camera->worldToViewport(worldPosition) - canvasRect->pivot()) * canvasRect->size();
}

void worldToCanvasPosition(const Ref<Camera>& camera, const Ref<Widget>& canvasRect, Vec2 worldPosition,
                           const Ref<Widget>& setObject)
{
    if (Console::assertThat(setObject, "setObject is null"))
        setObject->setAnchoredPosition(worldToCanvasPosition(camera, canvasRect, worldPosition));
}

Vec2 ScreenToCanvasPosition(const Ref<Widget>& canvasRect, Vec2 screenPosition)
{
    return viewportToCanvasPosition(canvasRect, screenPosition / Application::current().screenSize());
}

Vec2 viewportToCanvasPosition(const Ref<Widget>& canvasRect, Vec2 viewportPosition)
{
    Console::assertThat(canvasRect, "canvasRect is null");
    return (viewportPosition - 0.5f) * canvasRect->size();
}

void setGrayScale(Image& image, float value)
{
    image.setGrayScale(value);
}

Vec2 getTextPreferredSize(const Label& text, const std::string& str, Vec2 margin)
{
    return glm::min(Vec2(text.preferredWidth(str), text.preferredHeight(str)), text.widget().size()) + margin;
}

} // namespace KLib::CanvasUIHelper
