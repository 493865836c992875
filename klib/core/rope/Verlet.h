#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// A point of a rope.
struct VerletParticle {
    explicit VerletParticle(Vec3 position) : pos(position), lastPos(position) {}

    Vec3 pos;
    Vec3 lastPos;
};

/// A rule that pulls particles back into shape. Constraints share their particles, so an old one is safe to keep.
class Constraint {
public:
    virtual ~Constraint() = default;
    virtual void Relax(float deltaTime, float stepCoef) = 0;
};

/// Links two particles. `distance` begins as their squared separation and is squared again when the link relaxes, so
/// a short link pulls towards almost nothing: that is what keeps a line tight.
class DistanceConstraint : public Constraint {
public:
    DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b, float stiffness);
    DistanceConstraint(std::shared_ptr<VerletParticle> a, std::shared_ptr<VerletParticle> b, float stiffness,
                       float distance);

    void Relax(float deltaTime, float stepCoef) override;

    std::shared_ptr<VerletParticle> a, b;
    float stiffness = 0;
    float distance = 0;
};

/// Holds a particle at `pos`, which its owner writes to move it.
class PinConstraint : public Constraint {
public:
    explicit PinConstraint(std::shared_ptr<VerletParticle> particle) : a(std::move(particle)), pos(a->pos) {}
    PinConstraint(std::shared_ptr<VerletParticle> particle, Vec3 position);

    void Relax(float, float) override { a->pos = pos; }

    std::shared_ptr<VerletParticle> a;
    Vec3 pos;
};

/// A position-based rope simulation.
class Verlet {
public:
    /// One step: moves the particles, then relaxes the links and after them the pins, many times over.
    void ForceUpdate(float deltaTime);
    void SetStiffness(float stiffness);
    void Dispose();

    Vec3 Gravity() const { return m_gravity; }
    void setGravity(Vec3 gravity) { m_gravity = gravity; }
    float Friction() const { return m_friction; }
    void setFriction(float friction) { m_friction = friction; }

    std::vector<std::shared_ptr<VerletParticle>> particles;
    std::vector<std::shared_ptr<Constraint>> constraints;

private:
    /// A constraint and the particles that it moves; a pin's two are the same.
    struct Tie {
        Constraint* constraint;
        const VerletParticle *a, *b;

        bool operator==(const Tie&) const = default;
    };

    void collectTies();
    static std::vector<Constraint*> interleavePasses(const std::vector<Tie>& ties);

    Vec3 m_gravity{0, 0.2f, 0};
    float m_friction = 0.99f;
    /// Every relaxation of a step, and the ties that it was worked out for.
    std::vector<Constraint*> m_relaxations;
    std::vector<Tie> m_interleavedTies;
    /// What one pass relaxes, in its order. Kept between steps only so that a step allocates nothing.
    std::vector<Tie> m_ties;
};

} // namespace KLib
