#pragma once

#include "klib/core/Prelude.h"

namespace engine {
class Camera;
}

namespace KLib {

/// Eases a camera after a target that has left the middle part of its view. The camera is flat, so it pans.
class PutInOnCamera {
public:
    enum class eType { Width = 1, Height = 2, All = 3 };

    /// `horizontalFovBound` is the share of the view, on either axis, within which the target is left alone.
    void initialize(Ref<Camera> camera, Ref<Object> target, eType type, float horizontalFovBound, float moveAccel);
    /// Call it each frame.
    void update();

private:
    Ref<Camera> m_camera;
    Ref<Object> m_target;
    eType m_type = eType::Width;
    float m_bound = 0;
    float m_moveAccel = 0;
};

} // namespace KLib
