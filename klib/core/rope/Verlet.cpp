/*
 * Moves a rope's points by inertia and gravity, then restores its shape by relaxing links and pins
 * in 60 passes. ForceUpdate gathers the constraints as ties, and interleavePasses turns these into
 * one flat list of relaxations, which is reused until the ties differ. Particles are shared with
 * the constraints, so each relaxation writes straight into the positions that the next one reads.
 */
#include "klib/core/rope/Verlet.h"

namespace KLib {

namespace {

constexpr int Passes = 60;
constexpr float StepCoef = 1.f / Passes;

// Compares the exact class, so an object of a class derived from Kind gives null too, and the
// callers here pass over it.
template <class Kind>
Kind* exactly(Constraint& constraint)
{
    return typeid(constraint) == typeid(Kind) ? static_cast<Kind*>(&constraint) : nullptr;
}

} // namespace

DistanceConstraint::DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b,
                                       float stiffness)
{
    // Leaves both particles null, which makes Relax return at once.
    if (a == b) {
        log::info("Can't constrain a particle to itself!");
        return;
    }
    // Has to be worked out before the next statement moves both pointers away.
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
    // Two particles in one spot give no direction, and dividing by the length would spread NaN
    // through the rope.
    if (length == 0)
        return;
    // The sign decides the direction. Points 0.5 apart start with a distance of 0.25, so the
    // factor is (0.0625 - 0.5) / 0.5 = -0.875 and both ends move towards each other.
    const Vec3 correction = normal * (stiffness * ((distance * distance - length) / length * stepCoef) * deltaTime);
    a->pos += correction;
    b->pos -= correction;
}

PinConstraint::PinConstraint(std::shared_ptr<VerletParticle> particle, Vec3 position)
    : a(std::move(particle)), pos(position)
{
    // Leaves lastPos alone, so the jump counts as motion in the next ForceUpdate. The particle
    // must not be null.
    a->pos = pos;
}

void Verlet::ForceUpdate(float deltaTime)
{
    for (const auto& particle : particles) {
        const Vec3 velocity = (particle->pos - particle->lastPos) * m_friction;
        // Saved before anything moves the particle. Relaxing leaves lastPos alone, so its
        // corrections become part of the next step's velocity.
        particle->lastPos = particle->pos;
        particle->pos += m_gravity * deltaTime;
        particle->pos += velocity * deltaTime;
    }

    collectTies();
    // Ties hold pointers but neither stiffness nor distance, which Relax reads afresh; changing
    // those needs no new order. Equal ties also show that the cached pointers still belong to
    // current constraints.
    if (m_ties != m_interleavedTies) {
        m_relaxations = interleavePasses(m_ties);
        m_interleavedTies = m_ties;
    }
    for (Constraint* constraint : m_relaxations)
        constraint->Relax(deltaTime, StepCoef);
}

void Verlet::collectTies()
{
    m_ties.clear();
    for (const auto& constraint : constraints)
        if (auto* link = exactly<DistanceConstraint>(*constraint))
            m_ties.push_back({link, link->a.get(), link->b.get()});
    // Pins come after the links whatever their place in the list, so a pass ends with each pinned
    // particle back at its pin.
    for (const auto& constraint : constraints)
        if (auto* pin = exactly<PinConstraint>(*constraint))
            m_ties.push_back({pin, pin->a.get(), pin->a.get()});
}

// Along a rope each link waits for its neighbour's square root, which leaves the processor mostly idle. So every
// relaxation is moved up to just behind the last one that shares a particle with it: the passes then follow one another
// down the rope like waves, several at once, and each particle still sees exactly the same sums in the same order.
std::vector<Constraint*> Verlet::interleavePasses(const std::vector<Tie>& ties)
{
    std::unordered_map<const VerletParticle*, size_t> freeFrom;
    std::vector<std::vector<Constraint*>> rounds;
    for (int pass = 0; pass < Passes; ++pass) {
        for (const auto& [constraint, a, b] : ties) {
            // A particle not met before starts at 0. With links AB, BC and CD, the first pass
            // fills rounds 0, 1 and 2; AB's second turn needs A (free from 1) and B (free from 2),
            // so it joins CD in round 2.
            const size_t round = std::max(freeFrom[a], freeFrom[b]);
            // A round is at most one past the last, since freeFrom grows by one beyond a round
            // that exists.
            if (round == rounds.size())
                rounds.emplace_back();
            rounds[round].push_back(constraint);
            freeFrom[a] = freeFrom[b] = round + 1;
        }
    }
    std::vector<Constraint*> order;
    for (const std::vector<Constraint*>& round : rounds)
        order.insert(order.end(), round.begin(), round.end());
    return order;
}

void Verlet::SetStiffness(float stiffness)
{
    for (const auto& constraint : constraints)
        if (auto* link = exactly<DistanceConstraint>(*constraint))
            link->stiffness = stiffness;
}

void Verlet::Dispose()
{
    particles.clear();
    constraints.clear();
}

} // namespace KLib
