/*
 * Rates candidate places for a tutorial piece by how much they would hide. spotsWithin lists the
 * candidates, choose compares them through the coveredBy sums, and overlap supplies the area two
 * rectangles share. Nothing is kept between calls, so a result depends on the arguments alone.
 */
#include "game/ui/tutorial/TutorialLayout.h"

namespace {

// Sums obstacle by obstacle, so an area that two obstacles share counts twice.
float coveredBy(const Rect& rect, std::span<const Rect> obstacles)
{
    float covered = 0;
    for (const Rect& obstacle : obstacles)
        covered += TutorialLayout::overlap(rect, obstacle);
    return covered;
}

float coveredBy(const Rect& rect, std::span<const TutorialLayout::Sight> sights)
{
    float covered = 0;
    for (const auto& [sight, weight] : sights)
        covered += TutorialLayout::overlap(rect, sight) * weight;
    return covered;
}

} // namespace

std::optional<TutorialLayout::Spot> TutorialLayout::choose(std::span<const Spot> spots, const Obstacles& obstacles)
{
    std::optional<Spot> best;
    std::tuple<float, float, float, float> bestCost;
    for (const Spot& spot : spots) {
        const std::tuple cost = {coveredBy(spot.rect, obstacles.keepClear), coveredBy(spot.rect, obstacles.avoid),
                                 coveredBy(spot.rect, obstacles.spare), spot.penalty};
        // Tuples compare from the left, so (0, 50, 0, 0) beats (1, 0, 0, 0). The strict comparison
        // lets the earlier spot win a tie.
        if (!best || cost < bestCost) {
            best = spot;
            bestCost = cost;
        }
    }
    return best;
}

std::vector<TutorialLayout::Spot> TutorialLayout::spotsWithin(const Rect& screen, std::span<const Shape> shapes,
                                                              Vec2 margin, std::span<const Vec2> alignments)
{
    std::vector<Spot> spots;
    for (const Shape& shape : shapes) {
        // On a width of 100 with margin 10, a shape 40 wide leaves 40 of room; alignment 0.5
        // starts it at 30 and centres it. Room turns negative for a shape that does not fit.
        const Vec2 room = screen.size() - margin * 2.f - shape.size;
        for (const Vec2 alignment : alignments) {
            const Vec2 min = screen.min() + margin + room * alignment;
            spots.push_back({Rect::between(min, min + shape.size), shape.scale, shape.penalty});
        }
    }
    return spots;
}

float TutorialLayout::overlap(const Rect& a, const Rect& b)
{
    const Vec2 low = glm::max(a.min(), b.min()), high = glm::min(a.max(), b.max());
    // Both extents must be positive: for rectangles apart on both axes, two negative ones would
    // multiply to a false area.
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}
