#pragma once

#include "engine/graphics/Sprite.h"
#include "klib/core/Console.h"
#include "klib/core/Prelude.h"

namespace engine {
class Camera;
}

namespace KLib {

/// Small operations on scene objects and the screen.
namespace EngineHelper {

/// Gets an empty sprite on failure.
using SpriteCallback = std::function<void(Sprite)>;

/// A null parent is the top of the scene. Keeps the child's place in the world, apart from what is reset.
void setParent(const Ref<Object>& parent, const Ref<Object>& child, bool isResetLocalPosition = true,
               bool isResetLocalScale = true, bool isResetLocalRotation = true);
/// For the object and all its descendants.
void setLayer(const Ref<Object>& object, const std::string& layer);
/// Whether the object and its ancestors below `root` are all switched on.
bool isActiveWithin(const Object& object, const Object& root);

/// The first T, depth first and inactive ones too, on an object of that name.
template <class T>
Ref<T> findChildComponent(const Ref<Object>& object, std::string_view name)
{
    if (Console::assertThat(object))
        for (const Ref<T>& component : object->getAllInChildren<T>())
            if (component->object().name() == name)
                return component;
    return nullptr;
}

/// Every T on `root` and on the descendants that are active whenever it is, depth first.
template <class T>
std::vector<Ref<T>> getActiveInChildren(const Object& root)
{
    std::vector<Ref<T>> found = root.getAllInChildren<T>();
    std::erase_if(found, [&](const Ref<T>& component) { return !isActiveWithin(component->object(), root); });
    return found;
}

/// A vertical field of view times the camera's aspect ratio. The camera is flat and has no such angle of its own.
float getHorizontalFov(const Ref<Camera>& camera, float verticalFov);
/// Whether the screen is more than twice as tall as it is wide.
bool isIphoneX();

/// An empty url calls back at once.
void downloadTexture(const Ref<Component>& host, std::string url, SpriteCallback callback);
Routine coDownloadTexture(std::string url, SpriteCallback callback);

} // namespace EngineHelper

} // namespace KLib
