#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// What an object under a canvas inherits from those above it.
struct UiState {
    /// From the object's own space to screen pixels.
    Affine toScreen;
    /// Pixels in a canvas unit.
    float pixelScale = 1;
    Rect clip;
    float alpha = 1;
    float grey = 0;
    int order = 0;
    bool takesTouches = true;
    /// The walk is for the eye. For the finger, a button stays where it is while it squashes.
    bool isDrawing = false;
};

/// A live component under a live canvas. Valid only until game code runs.
struct UiNode {
    Component* component;
    UiState state;
};

/// Every such component that `wanted` accepts, from back to front.
std::vector<UiNode> flattenUi(bool forDrawing, bool (*wanted)(Component&));

/// A colour moved toward the grey of its brightness, which is kept at `darkest` or above.
inline Color greyed(Color color, float amount, float darkest = 0)
{
    const float grey = std::max(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, darkest);
    return lerpUnclamped(color, Color{grey, grey, grey, color.a}, amount);
}

/// The common part of two rectangles; it has no area when they are apart.
Rect overlapOf(const Rect& a, const Rect& b);
inline bool hasArea(const Rect& rect)
{
    return rect.width > 0 && rect.height > 0;
}

/// For the canvases: makes one known to `flattenUi`, and connects them all to the display and the finger.
void enlistCanvas(class Canvas& canvas);
void startDrawingUi();
/// Makes the art of a subtree that waits unseen, under a group that has faded it out, ready in the time that the
/// frames to come leave over, so that the first frame that shows it shows it whole.
void prepareUi(Object& unseen);
void startRoutingTouches();

} // namespace engine
