#pragma once

#include "engine/scene/Tween.h"
#include "game/Prelude.h"
#include "game/shell/messages/StateIds.h"
#include "klib/core/state/StateFunction.h"

namespace engine {
class Camera;
class CameraBlur;
} // namespace engine

/// The world camera of the sea and the aquarium: it glides after a target, zooms with the cast and blurs behind
/// windows.
class CameraController : public Component {
public:
    using eCamera = eCameraState;

    void describe(Fields& fields) override;

    void initialize();
    /// A null target keeps the present one. Casting takes the flight's seconds as a float.
    void setStateCase(eCamera state, Ref<Object> target, const KLib::StateArgs& args = {});
    eCamera getCurStateCase() const { return m_stateFunc.curType<eCamera>(); }
    void lateUpdate();

    void setForceCameraPosition(Vec2 position);
    void setActiveBlur(bool active);
    bool isBlurred() const { return m_isBlurred; }
    Camera& mainCamera() const { return *m_mainCamera; }

private:
    void snap();
    void follow();
    void beginCasting(const KLib::StateArgs& args);
    void beginReelingEnd();
    Tween zoom(float size, float seconds);

    Ref<Camera> m_mainCamera;
    Ref<CameraBlur> m_mainCameraBoxBlur;
    bool m_isBlurred = false;
    Ref<Object> m_target;
    Vec2 m_velocity{0};
    float m_defaultCameraSize = 6.5f;
    float m_aquariumDefaultCameraSize = 7;
    float m_maxCastingCameraSize = 9.5f;
    float m_reelingCameraSize = 4.2f;
    float m_castingReadyCameraSize = 4.5f;
    KLib::StateFunction m_stateFunc;
};
