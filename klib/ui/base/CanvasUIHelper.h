#pragma once

#include "klib/core/Prelude.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Label;
class Widget;
} // namespace engine

namespace KLib {

/// Small operations on UI objects. A missing argument is logged, and the operation then throws or does nothing.
namespace CanvasUIHelper {

/// Keeps the child's place in the world, apart from what is reset.
void setParent(const Ref<Object>& parent, const Ref<Object>& child, bool isFullScreen = false,
               bool resetLocalPosition = true, bool resetLocalScale = true, bool resetLocalRotation = true);
/// Makes the object fill its parent.
void setFullScreen(const Ref<Object>& obj);
/// Makes the child the last of `parent`, at its origin and unscaled.
void setFront(const Ref<Object>& parent, const Ref<Object>& child);

/// The world point on the canvas that is under the pointer.
Vec3 mouseToScreenSpacePosition(const Ref<Canvas>& canvas);
/// From the pivot of the canvas.
Vec2 worldToCanvasPosition(const Ref<Camera>& camera, const Ref<Widget>& canvasRect, Vec2 worldPosition);
/// Makes that the anchored position of `setObject`.
void worldToCanvasPosition(const Ref<Camera>& camera, const Ref<Widget>& canvasRect, Vec2 worldPosition,
                           const Ref<Widget>& setObject);
// From the centre of the canvas.
Vec2 ScreenToCanvasPosition(const Ref<Widget>& canvasRect, Vec2 screenPosition);
Vec2 viewportToCanvasPosition(const Ref<Widget>& canvasRect, Vec2 viewportPosition);

void setGrayScale(Image& image, float value);
/// What `str` needs in the label, at most the label's own size, plus the margin.
Vec2 getTextPreferredSize(const Label& text, const std::string& str, Vec2 margin);

} // namespace CanvasUIHelper

} // namespace KLib
