/*
 * Moves scenery without any input from the player: a cloud between markers, a clip that repeats
 * after a rest, a turn faked by width, and a sound that is played by its id. The classes share no
 * state and can be changed one by one.
 */
#include "game/world/scenery/MovingDecorations.h"

#include "engine/animation/Skeleton.h"
#include "game/shell/sound/SoundManager.h"

void CloudMapObject::describe(Fields& fields)
{
    fields("moveSpeed", m_moveSpeed);
    fields("transformCloud", m_transformCloud);
    fields("transformStart", m_transformStart);
    fields("transformEnd", m_transformEnd);
}

void CloudMapObject::eachFrame()
{
    Object& cloud = *m_transformCloud;
    const Vec3 start = m_transformStart->position();
    const Vec3 end = m_transformEnd->position();

    // Normalizing makes the speed units a second, however far apart the markers are.
    const Vec3 step = normalized(end - start) * m_moveSpeed * Time::delta();
    // The step is turned by the cloud's own rotation, so a rotated cloud leaves the straight line
    // between the markers. Depth is not turned.
    const Affine ownAxes = Affine::from(Vec2(0), cloud.rotation(), Vec2(1));
    cloud.setPosition(cloud.position() + Vec3(ownAxes.vector(Vec2(step)), step.z));

    // The product is positive once the cloud is beyond the end in either direction: from 10 to 0,
    // a cloud at -1 gives -1 * -10 = 10. The markers must therefore differ in x.
    const bool hasPassedEnd = (cloud.position().x - end.x) * (end.x - start.x) > 0;
    if (hasPassedEnd)
        cloud.setPosition(start);
}

void FishFlockMapObject::whenCreated()
{
    m_skeleton = object().get<Skeleton>();
    if (Console::assertThat(m_skeleton, "{0} lacks a skeleton", object().name()))
        m_skeleton->completed.connect(this, [this](const std::string&) { startRoutine(coReplay()); });
}

Routine FishFlockMapObject::coReplay()
{
    co_await waitSeconds(m_delay);
    // The end of this play signals completed again, which starts the next rest.
    m_skeleton->play(m_skeleton->defaultClip(), false);
}

void SimpleRotator::eachFrame()
{
    m_degrees = std::fmod(m_degrees + m_speed * Time::delta(), 360.f);
    // At 60 degrees the width is half, at 90 it is zero, and at 180 it is full but mirrored.
    object().setLocalScale({m_fullWidth * std::cos(m_degrees * DegToRad), object().localScale().y});
}

void AnimationEventSoundEffect::describe(Fields& fields)
{
    fields.handler("onPlaySound", std::function<void(int)>([this](int id) { onPlaySound(id); }));
}

void AnimationEventSoundEffect::onPlaySound(int id)
{
    playSE(id);
}
