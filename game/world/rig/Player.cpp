/*
 * Steers the whole rig: it sails the boat, keeps hook and line attached to the current angler and
 * lets everything bob on the waves. move() sets a direction for one frame and builds up speed;
 * updateMove applies it, coasts when no direction was given and stops at the limits. Each update
 * moves the boat first, then the hook and then the line, so the line is simulated between ends
 * that have already moved.
 */
#include "game/world/rig/Player.h"

#include "engine/physics/Physics.h"
#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/world/rig/Boat.h"
#include "game/world/rig/Crew.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/FishLine.h"

namespace {
// Shares of the boat's top speed that it gains or loses in a second.
constexpr float SpeedUp = 0.6f;
constexpr float SlowDown = -0.5f;

constexpr float BobHeight = 0.1f;
constexpr float RockDegrees = 0.5f;
constexpr float WaveSeconds = 2;

/// Physics steps less often than frames are drawn, so a hook that only its joint dragged along would stutter. The rig
/// carries it most of the way; the rest is what makes it swing.
constexpr float HookCarry = 0.7f;
} // namespace

void Player::describe(Fields& fields)
{
    fields("crew", m_crew);
    fields("fishLine", m_fishLine);
    fields("fishHook", m_fishHook);
    fields("boat", m_boat);
    fields("defaultCameraDummy", m_defaultCameraDummy);
}

void Player::whenCreated()
{
    Console::assertThat(m_crew);
    Console::assertThat(m_fishLine);
    Console::assertThat(m_fishHook);
    Console::assertThat(m_boat);
    Console::assertThat(m_defaultCameraDummy);
}

void Player::initialize()
{
    User& user = User::instance();
    m_crew->initialize(user.userCrew().equipId());
    // The line and the hook both take the rod's tip from the crew, so its model has to exist by
    // now.
    m_fishLine->initialize(m_crew->rodEndRigidbody()->object(), m_fishHook->object());
    m_fishHook->initialize(*m_crew);
    m_boat->initialize(user.userBoat().equipId());

    m_moveYTweener = tweenLocalMoveY(object(), BobHeight, WaveSeconds).ease(Ease::InOutQuad).yoyo();
    // Starting at one extreme makes the yoyo rock evenly about level, from -0.5 to 0.5 degrees and
    // back.
    object().setLocalRotation(-RockDegrees);
    m_rotTweener = tweenRotation(object(), RockDegrees, WaveSeconds).ease(Ease::InOutQuad).yoyo();
}

void Player::update()
{
    updateMove();
    m_fishHook->update();
    m_fishLine->update();
}

void Player::move(MoveDirection direction)
{
    m_moveDirection = direction;
    if (direction != MoveDirection::None) {
        const bool isLeft = direction == MoveDirection::Left;
        if (m_boat->isParticleFlip() != isLeft)
            m_boat->flipParticle(isLeft);
        m_moveXVelocity = isLeft ? -1 : 1;
    }
    accelerate(SpeedUp);
}

void Player::stop()
{
    m_moveDirection = MoveDirection::None;
    m_acceleration = 0;
}

void Player::setCrew(int tableId)
{
    m_crew->setCrew(tableId);
    // The old tip went with the old model, so the joint and the line must both be given the new
    // one.
    m_fishHook->setJointConnectBody(m_crew->rodEndRigidbody());
    m_fishLine->setLine(m_crew->rodEndRigidbody()->object(), m_fishHook->object());
}

void Player::pauseTwenner()
{
    m_rotTweener.pause();
    m_moveYTweener.pause();
}

void Player::resumeTwenner()
{
    m_rotTweener.restart();
    m_moveYTweener.restart();
}

void Player::placeAt(float x)
{
    // The trail is off during the jump, or it would draw a streak from the old place to the new.
    m_fishHook->setActiveHookTrail(false);
    object().setPosition(Vec2(x, position().y));
    m_fishHook->settle();
    m_fishLine->initialize(m_crew->rodEndRigidbody()->object(), m_fishHook->object());
    m_fishHook->setActiveHookTrail(true);
}

void Player::accelerate(float share)
{
    const float topSpeed = User::instance().userStatus().boatSpeed();
    // m_acceleration holds a speed. With a top speed of 10, a share of 0.6 gains 6 in a second,
    // and the clamp keeps coasting from turning into sailing backwards.
    m_acceleration = std::clamp(m_acceleration + topSpeed * Time::delta() * share, 0.f, topSpeed);
}

void Player::updateMove()
{
    if (m_acceleration <= MinSpeed)
        return;
    if (m_moveDirection == MoveDirection::None)
        accelerate(SlowDown);

    const Vec2 from = position();
    float x = from.x + m_acceleration * m_moveXVelocity * Time::delta();
    // The map's end is tested first, so a step that passes both limits shows the map's message and
    // not the boat's.
    if (x > m_mapMoveEndPosX) {
        post<MsgUIPopDontMoveTriggerTextEffect>(StringHelper::get(eString::NoMoreMove));
        x = m_mapMoveEndPosX;
    } else if (x > m_boatMoveEndPosX) {
        announceBoatMoveEnd();
        x = m_boatMoveEndPosX;
    }
    x = std::max(x, 0.f);
    // Exact comparison is enough, since x was set to the limit itself just above. The speed is
    // dropped so that the boat does not go on pushing against it.
    if (x == 0 || x == m_boatMoveEndPosX || x == m_mapMoveEndPosX)
        m_acceleration = 0;

    object().setPosition(Vec2(x, from.y));
    // When the boat moves by 0.1 the hook is carried 0.07, and the joint has to pull it the rest.
    m_fishHook->object().setPosition(m_fishHook->positionVec2() + Vec2((x - from.x) * HookCarry, 0));
    // Used up each frame, so the boat begins to slow as soon as move() is no longer called.
    m_moveDirection = MoveDirection::None;
}

void Player::announceBoatMoveEnd()
{
    User& user = User::instance();
    const bool hasBestBoat = user.userBoat().equipId() == tableOf<BoatTable>().getReverseIds().front();
    // The offer of an ad appears only when none of the three holds; otherwise a plain message says
    // that the boat goes no further.
    if (user.userInfo().isNoAds() || hasBestBoat || user.userInfo().canAddtionalMove)
        post<MsgUIPopDontMoveTriggerTextEffect>(StringHelper::get(eString::NoMoreBoatMove));
    else
        gameUI().openMoveAdsWindow();
}
