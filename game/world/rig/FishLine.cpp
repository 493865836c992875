/*
 * Draws the line as a chain of verlet particles whose two ends are pinned to the rod's tip and the
 * hook. initialize sets the ends and then builds the chain; setLine alone can swap an end later.
 * Tightness is not stored in a flag: setTension passes a stiffness on, and isTight reads it back
 * from the chain.
 */
#include "game/world/rig/FishLine.h"

#include "engine/graphics/renderers/LineRenderer.h"
#include "game/shell/settings/GameSettings.h"

namespace {

constexpr float TightStiffness = 500;

const GameSettings::Fishing::FishingLine& lineSettings()
{
    return GameSettings::instance().fishing().fishingLine;
}

} // namespace

void FishLine::initialize(Object& start, Object& end)
{
    m_lineRenderer->setWidths(lineSettings().lineRendererStartWidth, lineSettings().lineRendererEndWidth);
    setLine(start, end);
    VerletLine::initialize(start.position(), Color::white());
}

void FishLine::setLine(Object& start, Object& end)
{
    m_start = start;
    m_end = end;
}

void FishLine::excuteTight()
{
    setTension(TightStiffness);
}

void FishLine::excuteLoose()
{
    setTension(lineSettings().stiffness);
}

bool FishLine::isTight() const
{
    const auto isLink = [](const auto& constraint) {
        return dynamic_cast<KLib::DistanceConstraint*>(constraint.get());
    };
    const auto link = std::ranges::find_if(m_verlet.constraints, isLink);
    // The exact comparison works because excuteTight passes this very constant; a chain without
    // distance constraints counts as loose.
    return link != m_verlet.constraints.end() && isLink(*link)->stiffness == TightStiffness;
}

void FishLine::setTension(float stiffness)
{
    setStiffness(stiffness);
    setGravity(lineSettings().gravity);
    setFriction(lineSettings().friction);
}

Vec3 FishLine::getEndPrevPosition() const
{
    const std::vector<Vec3>& points = m_lineRenderer->points();
    // The last point is the hook's end, so the one before it shows from where the line arrives.
    return points.size() < 2 ? Vec3(0) : points[points.size() - 2];
}

void FishLine::createVerlet(Vec3 start)
{
    std::vector<Vec3> positions;
    // With an interval of 0.5 the first three particles lie at z offsets 0, -0.5 and -1.
    for (int i = 0; i < lineSettings().particleCount; ++i)
        positions.push_back(start - Vec3(0, 0, lineSettings().particleInterval * static_cast<float>(i)));
    buildVerlet(lineSettings().stiffness, lineSettings().gravity, lineSettings().friction, positions);
}

void FishLine::updateStartEnd()
{
    start()->pos = m_start->position();
    end()->pos = m_end->position();
}

// The rod is posed after the rig's own step, so without this one the line would trail its tip by a frame.
void FishLine::eachLateFrame()
{
    // Until both ends are set there is nothing to pin, and updateStartEnd dereferences them
    // unchecked.
    if (m_start && m_end)
        update();
}
