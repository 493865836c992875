/*
 * Measures a figure by walking down its active bones and joining their sprites' rectangles in the
 * skeleton's space, and keeps its opacity in a RenderGroup on the object.
 */
#include "engine/animation/Skeleton.h"

#include "engine/graphics/renderers/SpriteRenderer.h"

namespace engine {
namespace {

// The first rectangle fills the empty optional, so the origin is not drawn into the bounds by
// itself. An inactive child leaves out everything below it.
void addBounds(const Object& bone, const Affine& toSkeleton, std::optional<Rect>& bounds)
{
    if (const auto renderer = bone.get<SpriteRenderer>(); renderer && renderer->sprite()) {
        const Vec2 size = renderer->sprite().size() / Sprite::PixelsPerUnit;
        // Size (2, 4) and pivot (0.5, 0) give the corner (-1, 0).
        const Vec2 corner = -size * renderer->sprite().pivot();
        const Rect rect = toSkeleton.bounds(Rect::between(corner, corner + size));
        bounds = bounds ? bounds->united(rect) : rect;
    }
    for (const auto& child : bone.childList()) {
        const Affine toBone = Affine::from(Vec2(child->localPosition()), child->localRotation(), child->localScale());
        if (child->isActiveSelf())
            addBounds(*child, toSkeleton * toBone, bounds);
    }
}

} // namespace

Rect Skeleton::bounds() const
{
    std::optional<Rect> bounds;
    // Starts without the object's own placement, which keeps the result in its own space.
    addBounds(object(), {}, bounds);
    return bounds.value_or(Rect{});
}

float Skeleton::alpha() const
{
    const auto group = object().get<RenderGroup>();
    return group ? group->alpha() : 1;
}

void Skeleton::setAlpha(float alpha)
{
    object().getOrAdd<RenderGroup>().setAlpha(alpha);
}

void registerAnimationComponents()
{
    registerComponent<Animator>("Animator");
    registerComponent<Skeleton>("Skeleton");
}

} // namespace engine
