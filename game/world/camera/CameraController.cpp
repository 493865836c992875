/*
 * Moves, zooms and blurs one camera by means of a state machine. setStateCase stores the target
 * and picks the state, and lateUpdate runs that state's update, which in most states glides toward
 * the target. Zooms are tweens that run beside the states, so one may outlast the state that began
 * it, until another zoom or a snap kills it. initialize must come first, as it registers the
 * states.
 */
#include "game/world/camera/CameraController.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Tween.h"
#include "game/shell/scenes/GameSceneManager.h"

namespace {
constexpr float FollowSmoothTime = 0.2f;
}

void CameraController::describe(Fields& fields)
{
    fields("mainCamera", m_mainCamera);
    fields("mainCameraBoxBlur", m_mainCameraBoxBlur);
    fields("defaultCameraSize", m_defaultCameraSize);
    fields("aquariumDefaultCameraSize", m_aquariumDefaultCameraSize);
    fields("maxCastingCameraSize", m_maxCastingCameraSize);
    fields("reelingCameraSize", m_reelingCameraSize);
    fields("castingReadyCameraSize", m_castingReadyCameraSize);
}

void CameraController::initialize()
{
    Console::assertThat(m_mainCamera);
    Console::assertThat(m_mainCameraBoxBlur);

    const GameSceneManager& scenes = GameSceneManager::instance();
    // In a scene other than these two the camera keeps the size it already has.
    if (scenes.isCurrentScene(eScene::Play))
        m_mainCamera->setSize(m_defaultCameraSize);
    else if (scenes.isCurrentScene(eScene::Aquarium))
        m_mainCamera->setSize(m_aquariumDefaultCameraSize);

    const Action following = [this] { follow(); };
    m_stateFunc.initialize();
    // This state has no update, so the camera jumps to the target once and then stays there even
    // if the target moves on.
    m_stateFunc.addCase(eCamera::None, {.begin = [this] { snap(); }});
    m_stateFunc.addCase(eCamera::Follow, {.update = following});
    m_stateFunc.addCase(eCamera::CastingReady,
                        {.begin = [this] { zoom(m_castingReadyCameraSize, 0.3f); }, .update = following});
    m_stateFunc.addCase(eCamera::Casting,
                        {.begin = [this](const KLib::StateArgs& args) { beginCasting(args); }, .update = following});
    m_stateFunc.addCase(eCamera::Move, {.update = following});
    m_stateFunc.addCase(eCamera::Idle, {.update = following});
    m_stateFunc.addCase(eCamera::ReelingEnd, {.begin = [this] { beginReelingEnd(); }});
}

void CameraController::setStateCase(eCamera state, Ref<Object> target, const KLib::StateArgs& args)
{
    // Stored before the state is set, because a begin handler such as snap reads the target.
    if (target)
        m_target = std::move(target);
    m_stateFunc.setCase(state, args);
}

void CameraController::lateUpdate()
{
    // This check is what lets follow use the target without testing it.
    if (m_target)
        m_stateFunc.update();
}

void CameraController::setForceCameraPosition(Vec2 position)
{
    m_mainCamera->object().setPosition(position);
}

void CameraController::setActiveBlur(bool active)
{
    m_isBlurred = active;
    m_mainCameraBoxBlur->setEnabled(active);
}

void CameraController::snap()
{
    if (!m_target)
        return;
    killTweens(m_mainCamera);
    setForceCameraPosition(m_target->position());
}

void CameraController::follow()
{
    const Vec2 position = m_mainCamera->object().position();
    const Vec2 target = m_target->position();
    // m_velocity carries the speed of the glide from one frame to the next, so it must outlive the
    // call.
    if (position != target)
        setForceCameraPosition(smoothDamp(position, target, m_velocity, FollowSmoothTime, Time::delta()));
}

void CameraController::beginCasting(const KLib::StateArgs& args)
{
    if (!Console::assertThat(!args.empty(), "beginCasting argument length is 0"))
        return;
    const float flyTime = args.get<float>();
    // For a flight of 2 seconds the camera zooms out for 0.6, waits 0.8 and zooms in for 1.4,
    // which ends 2.8 seconds after the cast began. The second zoom is made only on completion,
    // since zoom kills the tween before it and starts from the size at that moment.
    zoom(m_maxCastingCameraSize, 0.3f * flyTime).onComplete([this, flyTime] {
        zoom(m_reelingCameraSize, 0.7f * flyTime).delay(0.4f * flyTime);
    });
}

void CameraController::beginReelingEnd()
{
    if (m_mainCamera->size() == m_defaultCameraSize)
        return;
    zoom(m_defaultCameraSize, 0.7f);
    // ReelingEnd has no update of its own; moving on to Idle brings the following back while the
    // zoom still runs.
    if (m_target)
        setStateCase(eCamera::Idle, m_target);
}

Tween CameraController::zoom(float size, float seconds)
{
    Camera& camera = *m_mainCamera;
    // Two zooms at once would both write the size, so the old one goes first. The new one starts
    // from the present size, so a zoom cut short doesn't jump.
    killTweens(camera);
    return tweenValue(camera, camera.size(), size, seconds, [&camera](float value) { camera.setSize(value); })
        .ease(Ease::OutQuart);
}
