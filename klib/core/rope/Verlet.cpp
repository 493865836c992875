#include "klib/core/rope/Verlet.h"

namespace KLib {

namespace {

constexpr int Passes = 60;
constexpr float StepCoef = 1.f / Passes;

template <class Kind>
void selectExactly(const std::vector<std::shared_ptr<Constraint>>& constraints, std::vector<Kind*>& selection)
{
    selection.clear();
    for (const auto& entry : constraints)
        if (Constraint& constraint = *entry; typeid(constraint) == typeid(Kind))
            selection.push_back(static_cast<Kind*>(&constraint));
}

} // namespace

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b,
                                       float stiffness)
{
    if (a == b) {
        log::info("Can't constrain a particle to itself!");
        return;
    }
    const Vec3 separation = a->pos - b->pos;
    *this = DistanceConstraint(std::move(a), std::move(b), stiffness, glm::dot(separation, separation));
}

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b,
                                       float stiffness, float distance)
    : a(std::move(a)), b(std::move(b)), stiffness(stiffness), distance(distance)
{
}

void DistanceConstraint::Relax(float deltaTime, float stepCoef)
{
    if (!a || !b)
        return;
    const Vec3 normal = a->pos - b->pos;
    const float length = glm::length(normal);
    if (length == 0)
        return;
    const Vec3 correction = normal * (stiffness * ((distance * distance - length) / length * stepCoef) * deltaTime);
    a->pos += correction;
    b->pos -= correction;
}

PinConstraint::PinConstraint(std::shared_ptr<VerletParticle> particle, Vec3 position)
    : a(std::move(particle)), pos(position)
{
    a->pos = pos;
}

void Verlet::ForceUpdate(float deltaTime)
{
    for (const auto& particle : particles) {
        const Vec3 velocity = (particle->pos - particle->lastPos) * m_friction;
        particle->lastPos = particle->pos;
        particle->pos += m_gravity * deltaTime;
        particle->pos += velocity * deltaTime;
    }

    selectExactly(constraints, m_links);
    selectExactly(constraints, m_pins);
    for (int pass = 0; pass < Passes; ++pass) {
        for (DistanceConstraint* link : m_links)
            link->Relax(deltaTime, StepCoef);
        for (PinConstraint* pin : m_pins)
            pin->Relax(deltaTime, StepCoef);
    }
}

void Verlet::SetStiffness(float stiffness)
{
    selectExactly(constraints, m_links);
    for (DistanceConstraint* link : m_links)
        link->stiffness = stiffness;
}

void Verlet::Dispose()
{
    particles.clear();
    constraints.clear();
}

} // namespace KLib
