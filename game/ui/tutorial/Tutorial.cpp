#include "game/ui/tutorial/Tutorial.h"

#include "engine/core/Time.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "game/data/user/User.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/helpers/VibrationManager.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace {

/// An ellipse so much larger than a rectangle clears its corners.
constexpr float RingPerTarget = 1.5f;
constexpr float MainUIFadeSeconds = 0.5f;

} // namespace

void Tutorial::describe(Fields& fields)
{
    fields("canvasGroup", m_canvasGroup);
    fields("blockCircle", m_blockCircle);
    fields("objPointer", m_objPointer);
    fields("textDesc", m_textDesc);
    fields("disposeEvent", m_disposeEvent);
    fields("objSkip", m_objSkip);
    fields.handler("onEventCloseWindow", [this] { onEventCloseWindow(); });
    fields.handler("onEventOpenReserveWindow", [this] { onEventOpenReserveWindow(); });
    fields.handler("onEventActiveFishingButton", [this] { onEventActiveFishingButton(); });
    fields.handler("onEventActiveMainUI", [this] { onEventActiveMainUI(); });
    fields.handler("onSkipAll", [this] { onSkipAll(); });
}

void Tutorial::whenCreated()
{
    Console::assertThat(m_canvasGroup && m_blockCircle && m_textDesc);
}

void Tutorial::initialize(const TutorialCreateData& createData)
{
    m_tutorialRow = createData.tutorialRow;
    m_closeCallback = createData.closeCallback;
    TextExtension::setText(m_textDesc, m_tutorialRow->descId > 0 ? StringHelper::get(m_tutorialRow->descId) : "");
    if (m_objSkip)
        m_objSkip->setActive(m_tutorialRow->useSkip);

    m_isPrevTimeStop = Time::scale() <= 0;
    if (isTimeStop())
        Time::setScale(0);
    startRoutine(coOpen());
}

Routine Tutorial::coOpen()
{
    setCanvasAlpha(0);
    m_isDelay = true;
    co_await waitRealSeconds(m_tutorialRow->openDelayTime);
    m_isDelay = false;
    fade(0, 1, m_tutorialRow->fadeOpenTime);
    begin();
}

void Tutorial::close()
{
    if (!std::exchange(m_isClosing, true))
        fade(1, 0, m_tutorialRow->fadeCloseTime, [this] { startRoutine(coClose()); });
}

Routine Tutorial::coClose()
{
    m_isDelay = true;
    co_await waitRealSeconds(m_tutorialRow->closeDelayTime);
    m_isDelay = false;
    if (!m_isPrevTimeStop)
        Time::setScale(1);
    invokeIfSet(m_closeCallback, *this);
}

void Tutorial::fade(float from, float to, float seconds, Action done)
{
    m_isTweening = true;
    TweenHelper::fadeCanvasGroup(m_canvasGroup, from, to, seconds, true, Ease::Linear, {}, [this, done] {
        m_isTweening = false;
        invokeIfSet(done);
    });
}

void Tutorial::Dispose(bool disposing)
{
    if (!disposing)
        return;
    forceDisposeEvent();
    object().destroy();
}

void Tutorial::complete()
{
    if (!m_tutorialRow)
        return;
    User::instance().userTutorial().complete(tableId());
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventTutorialComplete + toText(tableId()));
}

void Tutorial::setCanvasAlpha(float alpha)
{
    m_canvasGroup->setAlpha(alpha);
}

Ref<Widget> Tutorial::findTarget() const
{
    const std::string& tag = m_tutorialRow->tagName;
    const Ref<Object> tagged = tag.empty() || tag == "null" ? nullptr : Stage::current().findWithTag(tag);
    return tagged ? tagged->get<Widget>() : nullptr;
}

Tween Tutorial::focusOn(Widget& target)
{
    m_target = target;
    if (m_objPointer)
        m_objPointer->setActive(true);

    Object& ring = m_blockCircle->object();
    const Vec2 size = target.size() * RingPerTarget;
    ring.setLocalScale(size * 2.f);
    return tweenScale(ring, size, m_tutorialRow->fadeOpenTime).ease(Ease::OutQuad).unscaled();
}

// The target moves when the window is resized. Once the step is answered, it may be on its way out.
void Tutorial::eachLateFrame()
{
    if (!m_target || m_isClosing)
        return;
    const Vec2 center = m_target->worldRect().center();
    m_blockCircle->object().setPosition(center);
    if (m_objPointer)
        m_objPointer->setPosition(center);
}

void Tutorial::onEventCloseWindow()
{
    if (const Ref<UIGameWindow> window = gameUI().getLastWindow<UIGameWindow>())
        window->onClose();
}

void Tutorial::onEventOpenReserveWindow()
{
    if (!m_isSkipping)
        post<MsgOpenReserveWindow>();
}

void Tutorial::onEventActiveFishingButton()
{
    if (const Ref<UIPlayScene> hud = UIPlayScene::current())
        hud->uiPlayBottom().uiPlayFishingButton().setActive(true);
}

void Tutorial::onEventActiveMainUI()
{
    if (const Ref<UIPlayScene> hud = UIPlayScene::current()) {
        hud->uiPlayBottom().setActivePanel(true, true, MainUIFadeSeconds);
        hud->uiPlayTop().setActivePanel(true, true, MainUIFadeSeconds);
    }
}

void Tutorial::onSkipAll()
{
    // The button takes touches even while it cannot be seen, and a step that comes or goes would do so under the box.
    if (m_isDelay || m_isTweening || m_isOpenSkipWindow)
        return;

    const bool wasTimeStopped = Time::scale() <= 0;
    Time::setScale(0);
    setOpenSkipWindow(true);

    const Action restore = [self = Ref(this), wasTimeStopped] {
        Time::setScale(wasTimeStopped ? 0 : 1);
        if (self)
            self->setOpenSkipWindow(false);
    };
    const Action skip = [self = Ref(this), restore] {
        restore();
        if (self)
            self->m_isSkipping = true;
        TutorialManager::instance().skipAll();
        TutorialManager::instance().Dispose();
    };
    post<MsgYesNoImageMessageWindow>(eSprite::IconWarning, StringHelper::get(eString::MsgSkipTutorial), skip, restore,
                                     restore);
    VibrationManager::triggerWarning();
}

void Tutorial::setOpenSkipWindow(bool open)
{
    m_isOpenSkipWindow = open;
    setCanvasAlpha(open ? 0 : 1);
}
