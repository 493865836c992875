#pragma once

#include "game/Prelude.h"
#include "game/data/tables/TableTypes.h"
#include "klib/core/state/StateFunction.h"

namespace engine {
class Collider;
class Material;
class ParticleSystem;
class Renderer;
class RigidBody;
class RopeJoint;
class TrailRenderer;
} // namespace engine
class Crew;
class Fish;

/// The baited end of the line. Physics swings it under the rod; once cast it flies along a computed path, and in the
/// water it is moved by hand, as the sum of sinking, the angler's jerks and the pull of the reel.
class FishHook : public Component {
public:
    enum class eState { Idle, CastingReady, Casting, Reeling, ReelEnd };

    /// The argument of the state Casting. Each may be empty.
    struct FlyCallbacks {
        Action onStartFly = {};
        Action onUpdateFly = {};
        Action onEndFly = {};
    };

    void describe(Fields& fields) override;

    void initialize(Crew& crew);
    void update();
    void setStateCase(eState state, const KLib::StateArgs& args = {}) { m_stateFunc.setCase(state, args); }
    eState getCurStateCase() const { return m_stateFunc.curType<eState>(); }

    void setJointConnectBody(Ref<RigidBody> rodEnd);
    /// Hangs the hook straight under the rod's tip, without any swing.
    void settle();
    /// A jolt during the next physics step.
    void addForce(Vec2 force);

    /// Works out the flight that the state Casting follows.
    void setFlyPoints(const Object& startPoint, const Object& endPoint);
    float totalFlyTime() const { return m_totalFlyTime; }

    // These two do nothing outside Reeling.
    /// Jerks the hook upwards for a second.
    void hooking();
    /// Pulls it towards the rod for one frame.
    void reeling(float speed);

    /// Hangs a fish by its head.
    void hang(Fish& fish);
    Ref<Fish> hangedFish() const { return m_hangedFish; }
    void setHangedFish(Ref<Fish> fish) { m_hangedFish = std::move(fish); }

    /// Hides the bait from fish for `sec` seconds, or shows it at once.
    void setExecuteHide(bool execute, float sec = 0);
    bool isHide() const { return m_isHide; }

    Vec3 position() const { return object().position(); }
    Vec2 positionVec2() const { return position(); }
    /// The length of the line.
    float distance() const { return m_distance; }
    float sinkSpeed() const { return m_sinkSpeed; }
    void setSinkSpeed(float speed) { m_sinkSpeed = speed; }

    // Looks
    void setColorBySizeType(eSizeType type);
    void setEnableBaitMesh(bool enable);
    void setActiveHookTrail(bool active);
    void setActiveBaitGuardEffect(bool active);
    void setActiveHideBaitEffect(bool active);
    /// Bubbles a second.
    void setWaterTrailEmmision(float rate);
    /// 0 takes the sinker off.
    void setSinker(int resId);

private:
    void whenCreated() override;

    void addCases();
    void beginIdle();
    void beginCasting(const KLib::StateArgs& args);
    Routine coFly();
    void splashDown();
    void beginReeling();
    void updateReeling();
    Vec2 sinkVelocity(Vec2 rodEnd) const;
    void updateHangedPoint();
    Routine coExcuteHide(float sec);
    Vec2 rodEndPosition() const;

    KLib::StateFunction m_stateFunc;
    Ref<Object> m_objBaitGuard;
    Ref<ParticleSystem> m_waterTrailParticle;
    Ref<RigidBody> m_rigidbody;
    Ref<RopeJoint> m_configurableJoint;
    Ref<Collider> m_collider;
    /// A hooked fish is its child, and it is turned so that the fish's tail points at the swinging point.
    Ref<Object> m_hangedDummy;
    /// The swinging point: a weight on a string under the hook.
    Ref<RopeJoint> m_hangedRotDummy;
    Ref<Material> m_matBait;
    Ref<Renderer> m_meshBait;
    Ref<Object> m_hook;
    Ref<TrailRenderer> m_hookTrail;
    Ref<Object> m_sinkerDummy;
    Ref<Object> m_objSinker;
    int m_sinkerResId = 0;
    Ref<Fish> m_hangedFish;

    FlyCallbacks m_flyCallbacks;
    std::vector<Vec3> m_flyPoints;
    float m_totalFlyTime = 0;

    float m_hookSpeed = 0;
    float m_hookSpeedDamp = 0;
    float m_reelSpeed = 0;
    float m_sinkSpeed = 3;
    bool m_canSink = false;
    bool m_isHide = false;
    float m_distance = 0;
    std::string m_colLayerName = "3DGroundObject";
    RoutineHandle m_coExcuteHide;
};
