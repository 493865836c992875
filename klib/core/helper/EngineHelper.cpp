/*
 * Small scene, screen and picture helpers. Two of the scene functions recurse over the object
 * tree: setLayer down to the children, isActiveWithin up through the parents. A picture takes two
 * steps: downloadTexture checks its input and starts coDownloadTexture on the host, which polls
 * the transfer frame by frame and hands the callback a sprite, empty on failure.
 */
#include "klib/core/helper/EngineHelper.h"

#include "engine/app/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/system/Http.h"

namespace KLib::EngineHelper {

void setParent(const Ref<Object>& parent, const Ref<Object>& child, bool isResetLocalPosition, bool isResetLocalScale,
               bool isResetLocalRotation)
{
    if (!Console::assertThat(child, "child is null"))
        return;
    // Comes before the resets, which set values relative to the new parent.
    child->setParent(parent);
    if (isResetLocalPosition)
        child->setLocalPosition(Vec3(0));
    if (isResetLocalScale)
        child->setLocalScale(Vec2(1));
    if (isResetLocalRotation)
        child->setLocalRotation(0);
}

void setLayer(const Ref<Object>& object, const std::string& layer)
{
    if (!Console::assertThat(object))
        return;
    object->setLayer(layer);
    for (const auto& child : object->childList())
        setLayer(*child, layer);
}

bool isActiveWithin(const Object& object, const Object& root)
{
    // `root` is matched before its own switch is read, so an inactive root still counts. An object
    // outside `root` runs out of parents and gives false.
    return &object == &root || (object.isActiveSelf() && object.parent() && isActiveWithin(*object.parent(), root));
}

float getHorizontalFov(const Ref<Camera>& camera, float verticalFov)
{
    Console::assertThat(camera, "camera is null");
    return verticalFov * camera->aspect();
}

bool isIphoneX()
{
    const Vec2 screen = Application::current().screenSize();
    // A screen of 1000 by 2100 gives 0.476 and passes; 1000 by 2000 gives 0.5 and does not.
    return screen.x / screen.y < 0.5f;
}

void downloadTexture(const Ref<Component>& host, std::string url, SpriteCallback callback)
{
    Console::assertThat(callback, "callback is null");
    if (Console::assertThat(host) && !url.empty())
        host->startRoutine(coDownloadTexture(std::move(url), std::move(callback)));
    else
        invokeIfSet(callback, Sprite());
}

Routine coDownloadTexture(std::string url, SpriteCallback callback)
{
    // The url is copied, as the error message below still needs it.
    HttpRequest request{.url = url};
    HttpTransfer transfer(std::move(request));
    while (!transfer.poll())
        co_await nextFrame();

    const HttpResponse& response = transfer.response();
    Sprite sprite;
    if (!response.ok())
        Console::error(response.error);
    else if (std::optional<Picture> picture = Picture::decode(response.body))
        sprite = Sprite::fromPicture(std::move(*picture));
    else
        Console::error("{0} is not a picture", url);
    invokeIfSet(callback, sprite);
}

} // namespace KLib::EngineHelper
