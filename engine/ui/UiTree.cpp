/*
 * Flattens the trees under the live root canvases into one list of components, each with the state
 * it inherits on the way down. Roots are taken by their place in the hierarchy and walked parents
 * first, then the whole list is sorted by order. Touch.cpp searches it from the end, so what is
 * drawn last is touched first.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> all;
};

// Sibling indices from the top down, as a sort key: index 1 under index 0 gives {0, 1}, which
// sorts after {0} and before {1}.
std::vector<int> placeInHierarchy(const Object& object)
{
    std::vector<int> place = object.parent() ? placeInHierarchy(*object.parent()) : std::vector<int>();
    place.push_back(object.siblingIndex());
    return place;
}

Affine toParent(const Object& object)
{
    const Vec2 scale = object.localScale();
    if (object.localRotation() == 0)
        return {{scale.x, 0}, {0, scale.y}, object.localPosition()};
    return Affine::from(object.localPosition(), object.localRotation(), scale);
}

// The map to the screen is built from local placements, so it does not waver with the camera's rounding errors.
void flatten(const Object& object, UiState state, bool (*wanted)(Component&), std::vector<UiNode>& nodes)
{
    for (const auto& component : object.components()) {
        if (component->isLive()) {
            if (auto* ui = dynamic_cast<UiComponent*>(component.get()))
                ui->affect(state);
        } else if (component->isAlive() && dynamic_cast<Canvas*>(component.get())) {
            // A canvas that is alive but not live takes its whole subtree out.
            return;
        }
    }
    if (state.isDrawing && state.alpha <= 0)
        return;

    // A second loop, so that all nodes of an object carry the state after every component has
    // affected it.
    for (const auto& component : object.components())
        if (component->isLive() && wanted(*component))
            nodes.push_back({component.get(), state});

    const Affine toScreen = state.toScreen;
    for (const auto& child : object.childList()) {
        if (child->isActive()) {
            state.toScreen = toScreen * toParent(*child);
            flatten(*child, state, wanted, nodes);
        }
    }
}

} // namespace

std::vector<UiNode> flattenUi(bool forDrawing, bool (*wanted)(Component&))
{
    std::map<std::vector<int>, Canvas*> roots;
    for (const Ref<Canvas>& canvas : perRun<Canvases>().all)
        if (canvas && canvas->isLive() && canvas->isRoot())
            roots.emplace(placeInHierarchy(canvas->object()), canvas.get());

    std::vector<UiNode> nodes;
    for (const auto& [place, canvas] : roots) {
        const UiState state{
            .toScreen = canvas->toScreen(), .pixelScale = canvas->pixelScale(), .isDrawing = forDrawing};
        flatten(canvas->object(), state, wanted, nodes);
    }
    // Stable, because nodes of equal order must keep the order of the walk.
    std::ranges::stable_sort(nodes, {}, [](const UiNode& node) { return node.state.order; });
    return nodes;
}

Rect overlapOf(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.min(), b.min());
    // The outer max keeps the size from going negative: 0 to 10 and 20 to 30 give an empty span at
    // 20.
    return Rect::between(min, glm::max(min, glm::min(a.max(), b.max())));
}

void enlistCanvas(Canvas& canvas)
{
    auto& all = perRun<Canvases>().all;
    std::erase(all, nullptr);
    all.emplace_back(canvas);
    startDrawingUi();
    startRoutingTouches();
}

} // namespace engine
