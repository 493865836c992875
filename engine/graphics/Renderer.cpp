/*
 * Draws the live renderers of the stage from the largest z to the smallest. The tree is first
 * flattened into a list that holds each renderer's opacity, multiplied down through its groups,
 * and drawWorld then sorts the list and puts that opacity into the view for each draw.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Light.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

struct Placed {
    float z;
    float alpha;
    Renderer* renderer;
};

// The tree is walked for each picture rather than a list kept up, which would cost time in every frame.
void gather(const Object& object, float alpha, std::vector<Placed>& found)
{
    if (!object.isActive())
        return;
    // Marks where this object's own renderers begin. A group may come after them among the
    // components, so their opacity is filled in once all have been seen.
    const size_t first = found.size();
    for (const auto& component : object.components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            if (renderer->isLive())
                found.push_back({object.position().z, 1, renderer});
        } else if (auto* group = dynamic_cast<RenderGroup*>(component.get())) {
            alpha *= group->isLive() ? group->alpha() : 1;
        } else if (dynamic_cast<DrawingRoot*>(component.get())) {
            // Zero takes this object and everything below it out of this pass.
            alpha = 0;
        }
    }
    if (alpha <= 0)
        return found.resize(first);
    for (size_t i = first; i < found.size(); ++i)
        found[i].alpha = alpha;
    for (const auto& child : object.childList())
        gather(*child, alpha, found);
}

} // namespace

View View::ofCanvas(const Affine& worldToScreen, Vec2 screenSize, float alpha)
{
    // The inverse map gives the part of the canvas's space that the screen shows.
    return {worldToScreen, worldToScreen.inverse().bounds(Rect::between(Vec2(0), screenSize)), alpha, 1, true};
}

void Codec<Share>::read(const Reader& in, Share& share)
{
    // True reads as 1 and false as 0.
    share.value = in.isNumber() ? static_cast<float>(in.number()) : in.boolean();
}

void Renderer::describe(Fields& fields)
{
    fields("color", m_color);
    fields("material", m_material);
    fields("additive", m_additive);
    fields("lit", m_lit);
    fields("fog", m_fog);
    fields("unscaled", m_unscaled);
}

Paint Renderer::basePaint(const View& view) const
{
    Color color = m_color.withAlpha(m_color.a * view.alpha);
    // A share of 0.5 tints halfway between white, which changes nothing, and the light's colour.
    if (m_lit.value > 0 && !view.onCanvas)
        color = color * lerpClamped(Color::white(), Lighting::current().lightTint(), m_lit.value);
    if (m_fog.value > 0 && !view.onCanvas)
        color = color * lerpClamped(Color::white(), Lighting::current().fogTint(object().position().z), m_fog.value);
    return {color, m_additive ? Blend::Additive : Blend::Normal};
}

Paint Renderer::tintedPaint(const View& view) const
{
    Paint paint = basePaint(view);
    if (m_material)
        paint.color = paint.color * m_material->tint();
    return paint;
}

void drawWorld(Painter& painter, View view)
{
    std::vector<Placed> placed;
    for (const auto& root : Stage::current().roots())
        gather(*root, 1, placed);
    // Stable, so that at equal z what comes later in the tree is drawn later, on top.
    std::ranges::stable_sort(placed, std::greater(), &Placed::z);
    for (const Placed& item : placed) {
        view.alpha = item.alpha;
        log::guarded([&] { item.renderer->draw(painter, view); });
    }
}

} // namespace engine
