/*
 * Ties a simulated rope to a line renderer: a frame moves the pins, steps the simulation and
 * copies the particle positions into the drawn points. buildVerlet makes the particles, links and
 * pins, and needs the renderer that whenCreated looks up.
 */
#include "klib/core/rope/VerletLine.h"

#include "engine/graphics/renderers/LineRenderer.h"

namespace KLib {

void VerletLine::initialize(Vec3 startPosition, Color color)
{
    initLineRenderer(color);
    createVerlet(startPosition);
}

void VerletLine::update()
{
    // Pins move first so that this frame's relaxation already pulls the rope to them, and the
    // points are copied last so that they show the result.
    updateStartEnd();
    m_verlet.ForceUpdate(Time::delta());
    updateLinePositions();
}

void VerletLine::Dispose(bool disposing)
{
    if (disposing)
        m_verlet.Dispose();
}

void VerletLine::whenCreated()
{
    m_lineRenderer = object().get<LineRenderer>();
}

void VerletLine::buildVerlet(float stiffness, Vec3 gravity, float friction, const std::vector<Vec3>& positions)
{
    m_verlet.Dispose();
    if (positions.empty())
        throw std::invalid_argument("A rope needs at least one point");

    auto& particles = m_verlet.particles;
    for (const Vec3& position : positions)
        particles.push_back(std::make_shared<VerletParticle>(position));
    // With a single point both pins hold the same particle and no link is made. Three points give
    // two links and two pins.
    m_verletStartConstraint = std::make_shared<PinConstraint>(particles.front());
    m_verletEndConstraint = std::make_shared<PinConstraint>(particles.back());

    m_verlet.constraints.push_back(m_verletStartConstraint);
    for (size_t i = 1; i < particles.size(); ++i)
        m_verlet.constraints.push_back(std::make_shared<DistanceConstraint>(particles[i - 1], particles[i], stiffness));
    m_verlet.constraints.push_back(m_verletEndConstraint);

    setGravity(gravity);
    setFriction(friction);
    updateLinePositions();
}

void VerletLine::updateLinePositions()
{
    std::vector<Vec3>& points = m_lineRenderer->points();
    points.clear();
    for (const auto& particle : m_verlet.particles)
        points.push_back(particle->pos);
}

} // namespace KLib
