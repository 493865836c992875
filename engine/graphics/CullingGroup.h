#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <vector>

namespace engine {

class Camera;

struct BoundingSphere {
    Vec2 position{0};
    float radius = 0;
};

/// Reports, late in each frame, which of its spheres have come into a camera's view or left it. Every sphere starts
/// out of view. It stops when it is destroyed.
class CullingGroup : public Tracked {
public:
    CullingGroup(Ref<Camera> camera, std::vector<BoundingSphere> spheres);

    /// The sphere's index, and whether it is visible now.
    Signal<int, bool> stateChanged;

    void moveSphere(int index, Vec2 position) { m_spheres.at(index).position = position; }
    bool isVisible(int index) const { return m_visible.at(index); }

private:
    void report();

    Ref<Camera> m_camera;
    std::vector<BoundingSphere> m_spheres;
    std::vector<char> m_visible;
};

} // namespace engine
