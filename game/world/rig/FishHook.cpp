/*
 * Moves the hook through its states, in which physics and motion computed here take turns. Idle
 * leaves it to gravity and the joint; Casting switches both off and coFly walks the points that
 * setFlyPoints must have worked out beforehand; Reeling cancels the body's velocity every frame
 * and sets the position itself. Apart from the first Idle, the states are chosen by the caller,
 * who also has to call update each frame. The ground contacts and the state changes share
 * m_canSink, which decides whether the hook may sink.
 */
#include "game/world/rig/FishHook.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Tween.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/sound/SoundManager.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/fish/Fish.h"
#include "game/world/rig/Crew.h"
#include "klib/core/math/HelperTrajectory.h"

namespace {

constexpr float IdleDrag = 0.5f;
// Units a second to the left, so a frame of 0.02 s draws the hook back by 0.14.
constexpr Vec2 WindUpVelocity{-7, 0};
constexpr Vec2 LandingForce{0, 300};
/// From this distance on, a cast is flatter the longer it is.
constexpr float LongCast = 40;
/// How fast the point that the hook sinks towards runs along its circle round the rod's tip.
constexpr float SinkLead = 2;
constexpr float HangedPointDistance = 1.5f;

const GameSettings::Fishing& settings()
{
    return GameSettings::instance().fishing();
}

/// Turns an object so that what hangs below it points along `direction`.
void dangle(Object& object, Vec2 direction)
{
    // Straight down is an angle of -90 and gives a rotation of 0; pointing right, at 0, gives 90.
    object.setRotation(90 + angleOf(direction));
}

} // namespace

void FishHook::describe(Fields& fields)
{
    fields("objBaitGuard", m_objBaitGuard);
    fields("waterTrailParticle", m_waterTrailParticle);
    fields("rigidbody", m_rigidbody);
    fields("configurableJoint", m_configurableJoint);
    fields("collider", m_collider);
    fields("hangedDummy", m_hangedDummy);
    fields("hangedRotDummy", m_hangedRotDummy);
    fields("matBait", m_matBait);
    fields("meshBait", m_meshBait);
    fields("hook", m_hook);
    fields("hookTrail", m_hookTrail);
    fields("sinkerDummy", m_sinkerDummy);
}

void FishHook::whenCreated()
{
    Console::assertThat(m_rigidbody && m_configurableJoint && m_collider);
    Console::assertThat(m_hangedDummy && m_hangedRotDummy);
    Console::assertThat(m_matBait && m_meshBait && m_hook);
    Console::assertThat(m_waterTrailParticle && m_objBaitGuard && m_hookTrail && m_sinkerDummy);

    const auto onGround = [this](bool canSink, const char* trace) {
        return [this, canSink, trace](Collider& other) {
            // Contacts with other layers must not touch m_canSink, or brushing against them would
            // stop or restart the sinking.
            if (other.object().layer() != m_colLayerName)
                return;
            Console::trace(trace);
            m_canSink = canSink;
        };
    };
    m_collider->contactBegan.connect(this, onGround(false, "ColGroundEnter"));
    m_collider->contactEnded.connect(this, onGround(true, "ColGroundExit"));
}

void FishHook::initialize(Crew& crew)
{
    m_stateFunc.initialize();
    addCases();
    setStateCase(eState::Idle);
    m_distance = settings().fishingLine.defaultFishLineDistance;
    // The material outlasts the scene, and so would a pulse that an earlier hook began.
    setActiveHideBaitEffect(false);
    setJointConnectBody(crew.rodEndRigidbody());
    // Comes last because it reads the joint's connected body and limit to find the resting place.
    settle();
}

void FishHook::addCases()
{
    m_stateFunc.addCase(eState::Idle, {.begin = [this] { beginIdle(); }});
    m_stateFunc.addCase(eState::CastingReady, {.update = [this] {
                            m_rigidbody->movePosition(positionVec2() + WindUpVelocity * Time::delta());
                        }});
    m_stateFunc.addCase(eState::Casting, {.begin = [this](const KLib::StateArgs& args) { beginCasting(args); }});
    // The force on leaving Reeling is needed because updateReeling has kept the velocity at zero;
    // without it the body would start its next state with no motion of its own.
    m_stateFunc.addCase(eState::Reeling, {.begin = [this] { beginReeling(); },
                                          .update = [this] { updateReeling(); },
                                          .end = [this] { m_rigidbody->addRelativeForce(LandingForce); }});
}

void FishHook::update()
{
    m_stateFunc.update();
    // The visible hook is turned away from the rod's tip, so it stays in line with the string
    // whatever state moved it.
    dangle(*m_hook, Vec2(m_hook->position()) - rodEndPosition());
    updateHangedPoint();
}

void FishHook::setJointConnectBody(Ref<RigidBody> rodEnd)
{
    m_configurableJoint->setConnectedBody(std::move(rodEnd));
}

Vec2 FishHook::rodEndPosition() const
{
    return m_configurableJoint->connectedBody()->position();
}

void FishHook::settle()
{
    // The hook is put at the full length of the joint, so the line is taut and gravity has no
    // slack to take up.
    m_rigidbody->setPosition(rodEndPosition() - Vec2(0, m_configurableJoint->limit()));
    m_rigidbody->setVelocity(Vec2(0));
    // The swinging point moves along, or its string would be stretched from the old place to the
    // new one.
    m_hangedRotDummy->object().setPosition(positionVec2() - Vec2(0, m_hangedRotDummy->limit()));
}

void FishHook::addForce(Vec2 force)
{
    m_rigidbody->addForce(force);
}

void FishHook::beginIdle()
{
    setWaterTrailEmmision(0);
    // Gravity, drag and the joint's limit are what beginCasting took away; Idle is the state that
    // gives them back.
    m_rigidbody->setUseGravity(true);
    m_rigidbody->setDrag(IdleDrag);
    m_configurableJoint->setLimit(settings().fishingLine.defaultFishLineDistance);
    m_canSink = false;
}

void FishHook::setFlyPoints(const Object& startPoint, const Object& endPoint)
{
    namespace Trajectory = KLib::HelperTrajectory;
    const Vec3 start = startPoint.position(), end = endPoint.position();
    const float dx = end.x - start.x;
    // Subtracts 0.1 degrees for each unit of distance: a cast of 50 loses 5 degrees. The cut sets
    // in at once, with 4 degrees at exactly 40, and casts below that, or to the left, keep the
    // full angle.
    const float angle = settings().trajectory.angle - (dx >= LongCast ? 0.1f * dx : 0);

    const Vec3 velocity = Trajectory::GetVelocityWithAngleAndTarget(start, end, angle);
    m_totalFlyTime = Trajectory::TimeToReachTarget(velocity, angle, start.y, end.y);
    m_flyPoints = Trajectory::GetTrajectoryPath(velocity, start, settings().trajectory.segment, m_totalFlyTime);
}

void FishHook::beginCasting(const KLib::StateArgs& args)
{
    const FlyCallbacks* callbacks = args.find<FlyCallbacks>();
    // Without the callbacks the cast still flies, but nobody is told of its start, progress or
    // end.
    m_flyCallbacks = Console::assertThat(callbacks) ? *callbacks : FlyCallbacks();

    m_rigidbody->setUseGravity(false);
    m_rigidbody->setDrag(0);
    m_rigidbody->setVelocity(Vec2(0));
    // The joint would otherwise pull the hook back to the rod as soon as it flew past the idle
    // length.
    m_configurableJoint->setLimit(std::numeric_limits<float>::max());
    startRoutine(coFly());
}

Routine FishHook::coFly()
{
    invokeIfSet(m_flyCallbacks.onStartFly);
    // Too short a path ends here, after onStartFly but without a splash or onEndFly.
    if (m_flyPoints.size() < 3)
        co_return;

    // Each stretch between two points gets an equal share of the flight time: 2 s over 20 segments
    // makes 0.1 s a stretch.
    const float stepTime = m_totalFlyTime / static_cast<float>(settings().trajectory.segment);
    size_t point = 0;
    for (float elapsed = Time::delta();; elapsed += Time::delta()) {
        if (elapsed >= stepTime) {
            // The last point only serves as an end: four points make three stretches, and the
            // flight is over when the index reaches 3.
            if (++point == m_flyPoints.size() - 1)
                break;
            // The remainder is kept, so the flight's length does not depend on the frame rate. A
            // frame advances by one point at most; if more time is left over, the clamp below
            // holds the hook at the end of the stretch.
            elapsed -= stepTime;
        }
        const Vec2 place = lerpClamped(m_flyPoints[point], m_flyPoints[point + 1], elapsed / stepTime);
        object().setPosition(Vec3(place, 0));
        invokeIfSet(m_flyCallbacks.onUpdateFly);
        co_await nextFrame();
    }
    splashDown();
}

void FishHook::splashDown()
{
    // Measured before onEndFly is called, so that callback already reads the new length from
    // distance().
    m_distance = glm::distance(rodEndPosition(), positionVec2());
    // The hook stops up to a frame's flight short of the water, but the splash belongs on it.
    popWorldEffect(ePool::WaterSplashEffect, {m_hook->position().x, 0});
    playSE(eResource::SeInWater);
    invokeIfSet(m_flyCallbacks.onEndFly);
}

void FishHook::beginReeling()
{
    setWaterTrailEmmision(5);
    m_canSink = true;
}

void FishHook::hooking()
{
    // The damping equals the starting speed, so any strength fades out in one second: a speed of 6
    // is 3 after half a second and lifts the hook by about 3 units in all.
    if (getCurStateCase() == eState::Reeling)
        m_hookSpeed = m_hookSpeedDamp = settings().fishingHook.hookingSpeed;
}

void FishHook::reeling(float speed)
{
    if (getCurStateCase() == eState::Reeling)
        m_reelSpeed = speed;
}

void FishHook::updateReeling()
{
    const Vec2 rodEnd = rodEndPosition();
    m_distance = glm::distance(rodEnd, positionVec2());
    // Whatever gravity or contacts have added since the last frame is discarded; otherwise it
    // would pile up on top of the motion computed below.
    m_rigidbody->setVelocity(Vec2(0));

    Vec2 velocity = sinkVelocity(rodEnd);
    velocity.y += m_hookSpeed;
    m_hookSpeed = std::max(m_hookSpeed - m_hookSpeedDamp * Time::delta(), 0.f);
    // Taking the reel speed resets it, so the pull lasts only as long as reeling() is called again
    // for each frame.
    velocity += normalized(rodEnd - positionVec2()) * std::exchange(m_reelSpeed, 0.f);

    object().setPosition(positionVec2() + velocity * Time::delta());
}

// The line does not pay out, so the hook swings down round the rod's tip until it hangs straight below.
Vec2 FishHook::sinkVelocity(Vec2 rodEnd) const
{
    const float angle = angleOf(positionVec2() - rodEnd);
    // Below -90 the hook has swung past the lowest point and stays there. The test for zero
    // distance guards the division that follows.
    if (!m_canSink || angle < -90 || m_distance == 0)
        return Vec2(0);
    // Dividing by the distance makes the target run the same arc on any line: at distance 10 and
    // 0.02 s it turns by 0.004 radians, which is 0.04 units. The target gives only the direction;
    // m_sinkSpeed sets the pace.
    const Vec2 target = rodEnd + directionOf(angle - SinkLead / m_distance * Time::delta() * RadToDeg) * m_distance;
    return normalized(target - positionVec2()) * m_sinkSpeed;
}

void FishHook::hang(Fish& fish)
{
    Object& body = fish.object();
    const Vec2 anchor = m_hangedDummy->position();
    const Vec2 head = fish.headPosition();
    const Vec2 tailward = normalized(Vec2(body.position()) - head);

    // The swinging point starts behind the tail, so the fish keeps its heading and then sags from there.
    dangle(*m_hangedDummy, tailward);
    m_hangedRotDummy->object().setPosition(anchor + tailward * HangedPointDistance);
    // Shifts the body so that the head lands on the anchor. With the head at (5, -3), the body at
    // (6, -3) and the anchor at (2, -4), the body goes to (3, -4).
    body.setPosition(Vec2(body.position()) + anchor - head);
    // Parented only after the dummy has been turned, or that turn would swing the fish round with
    // it. The fish is not recorded here; setHangedFish does that.
    body.setParent(m_hangedDummy);
}

void FishHook::updateHangedPoint()
{
    Object& point = m_hangedRotDummy->object();
    const Vec2 pivot = m_hangedRotDummy->connectedBody()->position();
    const Vec2 offset = Vec2(point.position()) - pivot;
    // The hook is often moved by setting its position, so the point can be left too far behind; it
    // is drawn back along its own direction, which keeps the swing.
    if (glm::length(offset) > m_hangedRotDummy->limit())
        point.setPosition(pivot + normalized(offset) * m_hangedRotDummy->limit());
    dangle(*m_hangedDummy, offset);
}

void FishHook::setExecuteHide(bool execute, float sec)
{
    // An earlier timer would end the new hiding too soon: 5 s begun at 0 and again at 3 must last
    // until 8.
    m_coExcuteHide.stop();
    m_isHide = execute;
    if (execute)
        m_coExcuteHide = startRoutine(coExcuteHide(sec));
}

Routine FishHook::coExcuteHide(float sec)
{
    co_await waitSeconds(sec);
    m_isHide = false;
    setActiveHideBaitEffect(false);
}

void FishHook::setColorBySizeType(eSizeType type)
{
    const auto& grades = settings().baitGradeColor;
    const Color colors[] = {grades.grade0, grades.grade1, grades.grade2, grades.grade3, grades.grade4};
    const auto grade = static_cast<size_t>(type);
    // A type without a colour leaves bait and trail as they are.
    if (grade >= std::size(colors))
        return;
    m_matBait->setColor(eShaderPropertyName::Color, colors[grade]);
    m_hookTrail->setColors(colors[grade].withAlpha(m_hookTrail->startColor().a), colors[grade].withAlpha(0));
}

void FishHook::setEnableBaitMesh(bool enable)
{
    m_meshBait->setEnabled(enable);
}

void FishHook::setActiveHookTrail(bool active)
{
    m_hookTrail->object().setActive(active);
}

void FishHook::setActiveBaitGuardEffect(bool active)
{
    m_objBaitGuard->setActive(active);
}

void FishHook::setActiveHideBaitEffect(bool active)
{
    Material& bait = *m_matBait;
    killTweens(bait);
    // Puts back the grade's full colour, since a pulse that was stopped midway leaves the bait
    // partly faded.
    setColorBySizeType(User::instance().userStatus().eBaitSize());
    if (!active)
        return;
    // Only the opacity pulses, so that a bait that is changed meanwhile shows its own colour.
    const auto setAlpha = [&bait](float alpha) {
        bait.setColor(eShaderPropertyName::Color, bait.color(eShaderPropertyName::Color).withAlpha(alpha));
    };
    tweenValue(bait, 1.f, 0.f, 0.3f, setAlpha).ease(Ease::Linear).yoyo();
}

void FishHook::setWaterTrailEmmision(float rate)
{
    m_waterTrailParticle->setRate(rate);
}

void FishHook::setSinker(int resId)
{
    // Asking for the sinker that is already on returns here, so its object is not built anew.
    if (std::exchange(m_sinkerResId, resId) == resId)
        return;
    if (m_objSinker)
        m_objSinker->destroy();
    if (resId != 0)
        m_objSinker = ResourceManager::instance().instantiate(resId, m_sinkerDummy);
}
