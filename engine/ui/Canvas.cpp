#include "engine/ui/Canvas.h"

#include "engine/app/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

/// How far in front of the camera a canvas stands.
constexpr float PlaneDistance = 1;

Vec2 screenSize()
{
    return glm::max(Application::current().screenSize(), Vec2(1));
}

} // namespace

void Canvas::describe(Fields& fields)
{
    fields("order", m_order);
    fields("referenceSize", m_referenceSize);
    fields("match", m_match);
}

void Canvas::whenCreated()
{
    object().getOrAdd<DrawingRoot>();
    enlistCanvas(*this);
    layOut();
}

void Canvas::setMatch(std::optional<float> match)
{
    m_match = match;
    layOut();
}

bool Canvas::isRoot() const
{
    return !object().parent() || !object().parent()->getInParents<Canvas>();
}

Ref<Canvas> Canvas::rootOf(const Object& object)
{
    const Ref<Canvas> outer = object.parent() ? rootOf(*object.parent()) : nullptr;
    return outer ? outer : object.get<Canvas>();
}

float Canvas::pixelScale() const
{
    const Vec2 ratio = screenSize() / m_referenceSize;
    return m_match ? std::pow(ratio.x, 1 - *m_match) * std::pow(ratio.y, *m_match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::size() const
{
    return screenSize() / pixelScale();
}

Affine Canvas::toScreen() const
{
    const float scale = pixelScale();
    return {{scale, 0}, {0, scale}, screenSize() / 2.f};
}

Vec3 Canvas::screenToWorld(Vec2 screenPosition)
{
    layOut();
    return {object().toWorld().point(toScreen().inverse().point(screenPosition)), object().position().z};
}

Vec2 Canvas::worldToScreen(Vec2 worldPosition)
{
    layOut();
    return toScreen().point(object().toWorld().inverse().point(worldPosition));
}

bool Canvas::layOut()
{
    if (!isRoot())
        return false;

    Widget& own = widget();
    const Vec2 wanted = size();
    const bool resizes = own.sizeDelta() != wanted;
    if (resizes) {
        own.setAnchors(Vec2(0.5f), Vec2(0.5f));
        own.setPivot(Vec2(0.5f));
        own.setSizeDelta(wanted);
    }

    if (const Ref<Camera> camera = Camera::main()) {
        const Vec3 position = camera->object().position() + Vec3(0, 0, PlaneDistance);
        const Vec2 scale(2 * camera->size() / wanted.y);
        if (object().position() != position)
            object().setPosition(position);
        if (object().localScale() != scale)
            object().setLocalScale(scale);
    }
    return resizes;
}

void Canvas::affect(UiState& state)
{
    if (m_order || isRoot()) {
        state.order = order();
        state.clip = Rect::between(Vec2(0), screenSize());
    }
}

void CanvasGroup::describe(Fields& fields)
{
    fields("alpha", m_alpha);
    fields("interactable", m_interactable);
    fields("blocksTouches", m_blocksTouches);
}

void CanvasGroup::affect(UiState& state)
{
    state.alpha *= clamp01(m_alpha);
    state.takesTouches &= m_blocksTouches;
}

void Mask::affect(UiState& state)
{
    const Rect rect = widget().rect();
    state.clip =
        overlapOf(state.clip, state.toScreen.bounds(Rect::between(rect.min() + m_inset, rect.max() - m_inset)));
}

} // namespace engine
