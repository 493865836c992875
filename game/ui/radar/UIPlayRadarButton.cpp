/*
 * Runs the radar as a cycle of None, Limit and Cool. A press starts a routine that lets the
 * tutorial pass, freezes time, labels the active fish in view and starts the scan work. When that
 * work ends, or on a second press, the labels go, time resumes and the cool-down work starts; its
 * end leads back to None. Both works live in the scheduler under their own keys, and their
 * callbacks look the button up afresh instead of holding it.
 */
#include "game/ui/radar/UIPlayRadarButton.h"

#include "engine/graphics/Camera.h"
#include "game/data/tables/CommonTables.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/radar/UIFishInfoEffect.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/camera/CameraController.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"

namespace {

// Looking up, pausing and ending a work all go by these keys, so the two must differ.
constexpr int ScanKey = 1;
constexpr int CoolKey = 2;

// Null when there is no play scene HUD, so callers test the result before they use it.
Ref<UIPlayRadarButton> currentRadar()
{
    const Ref<UIPlayScene> hud = UIPlayScene::current();
    return hud ? Ref(hud->uiPlayRadarButton()) : nullptr;
}

std::shared_ptr<ScheduleWork> work(int key)
{
    return GameSchedulerManager::instance().GetScheduleWork(eScheduler::Radar, key);
}

/// When the time is up, `reached` runs on whichever radar is on screen then.
void startWork(int key, eCommon seconds, void (UIPlayRadarButton::*reached)())
{
    const auto interval = TimeSpan::fromSeconds(GameTableManager::instance().getCommonIntValue(seconds));
    GameSchedulerManager::instance().CreateScheduler(eScheduler::Radar, key, TimeHelper::now(), interval,
                                                     [reached](int) {
                                                         if (const auto radar = currentRadar())
                                                             (*radar.*reached)();
                                                     });
}

void labelFishWithin(const FishingFieldMap& field, const Rect& view)
{
    constexpr float stagger = 0.03f;
    float delay = 0;
    for (const auto& [uid, fish] : field.getFishesEnumerator()) {
        if (!fish->object().isActiveSelf())
            continue;
        // The delay grows for active fish out of view too. If the first two are outside and the
        // third is inside, the first label to appear waits 0.09 seconds.
        delay += stagger;
        if (!view.contains(fish->object().position()))
            continue;
        // When the pool gives no label, the fish goes without one and the loop carries on.
        if (const auto label = GamePoolManager::instance().pop<UIFishInfoEffect>(ePool::UIFishInfoEffect)) {
            label->setData(fish);
            label->object().setPosition(fish->object().position());
            label->object().setParent(fish->object());
            label->play(delay);
        }
    }
}

} // namespace

void UIPlayRadarButton::describe(Fields& fields)
{
    fields("btnRader", m_btnRader);
    fields("pinTweenAni", m_pinTweenAni);
    fields("objRemainTimePanel", m_objRemainTimePanel);
    fields("textCoolTime", m_textCoolTime);
    fields("textLimitTime", m_textLimitTime);
    fields("objFishIcon", m_objFishIcon);
    fields("objRaderParticle", m_objRaderParticle);
    fields.handler("onClick", [this] { onClick(); });
}

void UIPlayRadarButton::whenCreated()
{
    Console::assertThat(m_btnRader && m_pinTweenAni && m_objRemainTimePanel && m_textCoolTime && m_textLimitTime &&
                        m_objFishIcon && m_objRaderParticle);
}

void UIPlayRadarButton::initialize()
{
    setActive(false);
    // A cool-down still held by the scheduler shows at once on a new button, so building the HUD
    // again does not shorten the wait.
    showState(work(CoolKey) ? eState::Cool : eState::None);
}

// Limit puts the seconds left in place of the fish icon. Cool keeps the icon and adds the time
// panel, and None leaves the icon alone.
void UIPlayRadarButton::showState(eState state)
{
    m_state = state;
    m_objFishIcon->setActive(state != eState::Limit);
    m_textLimitTime->object().setActive(state == eState::Limit);
    m_objRemainTimePanel->setActive(state == eState::Cool);
}

void UIPlayRadarButton::eachFrame()
{
    if (m_state == eState::None)
        return;
    if (const auto cooling = work(CoolKey))
        m_textCoolTime->setText(TimeHelper::timeSpan_MMSS(cooling->RemainingTime()));
    // Rounded up, so 2.1 seconds left reads 3, and 0 is not shown while time remains.
    if (const auto scanning = work(ScanKey))
        m_textLimitTime->setText(toText(static_cast<int>(std::ceil(scanning->RemainingTime().totalSeconds()))));
}

void UIPlayRadarButton::setActiveTime(bool active)
{
    // A key without a work is passed over, so this can be called in any state.
    for (const int key : {CoolKey, ScanKey})
        if (const auto running = work(key))
            running->SetPause(!active);
}

void UIPlayRadarButton::onClick()
{
    // The scene manager runs the routine, not this component, so the routine gets a Ref to the
    // button and does not rely on its lifetime.
    GameSceneManager::instance().startRoutine(coScan(this));
}

Routine UIPlayRadarButton::coScan(Ref<UIPlayRadarButton> self)
{
    // Only the cool-down blocks a press here. A running scan does not, since that press is the one
    // that ends it.
    if (!self->m_canClick || work(CoolKey))
        co_return;
    TutorialManager::instance().runTutorial(eTutorial::Radar, false);
    while (TutorialManager::instance().isRunning())
        co_await nextFrame();
    // The tutorial can take many frames, and the button may have gone in the meantime.
    if (!self)
        co_return;
    // Time stands still during a scan, so a second press ends it.
    if (Time::scale() != 1)
        self->setCoolState();
    else
        self->scan();
}

void UIPlayRadarButton::scan()
{
    // This test comes before any change, because from the next steps on the world stands still
    // until setCoolState.
    const Ref<PlayScene> scene = PlayScene::current();
    if (!scene)
        return;
    playSE(eResource::SeSonar);
    Time::setScale(0);
    m_pinTweenAni->play("scan");
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventClickRadar);

    const Camera& camera = scene->cameraController().mainCamera();
    // An effect that is still active is switched off first, so that it is activated afresh.
    m_objRaderParticle->setActive(false);
    m_objRaderParticle->setActive(true);
    m_objRaderParticle->setPosition(Vec2(camera.object().position()));
    labelFishWithin(*scene->fieldMap(), ExtensionHelper::getRectViewPortToWorld(camera));
    setLimitState();
}

// The state is shown first and the work then set to lead on to setCoolState, which ends the scan
// if the player does not.
void UIPlayRadarButton::setLimitState()
{
    showState(eState::Limit);
    startWork(ScanKey, eCommon::RadarTime, &UIPlayRadarButton::setCoolState);
}

// Reached from the scan work's callback or from a second press, so it undoes all that scan set up:
// labels, stopped time, pin animation and particles.
void UIPlayRadarButton::setCoolState()
{
    showState(eState::Cool);
    for (const auto& label : GamePoolManager::instance().getPool(ePool::UIFishInfoEffect)->getPopsList())
        label->Dispose();
    gameUI().resumeTime();
    m_pinTweenAni->stop();
    m_objRaderParticle->setActive(false);
    // After a second press the scan work is still running. Left alone, it would call this method
    // again later and start another cool-down.
    GameSchedulerManager::instance().EndScheduleWork(eScheduler::Radar, ScanKey);
    startWork(CoolKey, eCommon::RadarCoolTime, &UIPlayRadarButton::resetState);
}

void UIPlayRadarButton::resetState()
{
    showState(eState::None);
    // coScan and initialize take the presence of this work as the sign of a cool-down, so it has
    // to go before the radar can be used again.
    GameSchedulerManager::instance().EndScheduleWork(eScheduler::Radar, CoolKey);
}

UIPlayRadarButton::eState UIPlaySceneHelper::getRadarState()
{
    const auto radar = currentRadar();
    return radar ? radar->state() : UIPlayRadarButton::eState::None;
}

void UIPlaySceneHelper::setActiveRadarTime(bool active)
{
    if (const auto radar = currentRadar())
        radar->setActiveTime(active);
}
