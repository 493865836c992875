/*
 * Derives the world rectangle that a camera shows from three corners of its viewport.
 */
#include "game/shell/helpers/ExtensionHelper.h"

#include "engine/graphics/Camera.h"

Rect ExtensionHelper::getRectViewPortToWorld(const Camera& cam)
{
    const Vec2 bottomLeft = cam.viewportToWorld({0, 0});
    const Vec2 bottomRight = cam.viewportToWorld({1, 0});
    const Vec2 topRight = cam.viewportToWorld({1, 1});
    // The sides are distances, so they are never negative.
    return {bottomLeft.x, bottomLeft.y, glm::distance(bottomRight, bottomLeft), glm::distance(topRight, bottomRight)};
}
