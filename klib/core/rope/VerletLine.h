#pragma once

#include "klib/core/object/DisposableBehaviour.h"
#include "klib/core/rope/Verlet.h"

namespace engine {
class LineRenderer;
}

namespace KLib {

/// A rope pinned at both ends and drawn by the LineRenderer on its object. A subclass chooses the points in
/// `createVerlet` and moves the pins in `updateStartEnd`; the owner calls `update`.
class VerletLine : public DisposableBehaviour {
public:
    virtual void initialize(Vec3 startPosition, Color color);
    /// One step of this frame's length.
    virtual void update();
    void Dispose(bool disposing = true) override;

    /// Null until the rope is built.
    const std::shared_ptr<PinConstraint>& start() const { return m_verletStartConstraint; }
    const std::shared_ptr<PinConstraint>& end() const { return m_verletEndConstraint; }
    /// Lets go of that pin.
    void remove(const std::shared_ptr<PinConstraint>& constraint) { std::erase(m_verlet.constraints, constraint); }

    void setGravity(Vec3 gravity) { m_verlet.setGravity(gravity); }
    void setFriction(float friction) { m_verlet.setFriction(friction); }
    void setStiffness(float stiffness) { m_verlet.SetStiffness(stiffness); }

protected:
    void whenCreated() override;

    virtual void initLineRenderer(Color) {}
    /// Calls `buildVerlet`.
    virtual void createVerlet(Vec3 /*startPosition*/) {}
    virtual void updateStartEnd() {}
    /// Replaces the rope by one through at least one point.
    void buildVerlet(float stiffness, Vec3 gravity, float friction, const std::vector<Vec3>& positions);

    Ref<LineRenderer> m_lineRenderer;
    Verlet m_verlet;

private:
    void updateLinePositions();

    std::shared_ptr<PinConstraint> m_verletStartConstraint, m_verletEndConstraint;
};

} // namespace KLib
