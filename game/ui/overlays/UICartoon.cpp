/*
 * Runs the opening story's skip button and its ending. One routine watches input and calls the
 * button back, while tweens fade it in, hold it and fade it out, sharing the two skip flags. The
 * clip's end, the button and the back key all lead to onSkip, which draws the curtain, removes the
 * cut content behind it, opens the curtain again and posts the Intro state.
 */
#include "game/ui/overlays/UICartoon.h"

#include "engine/app/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/ResourceIds.h"
#include "game/shell/sound/SoundManager.h"

namespace {

/// On a screen at least so high for its width, the bars come further in.
constexpr float TallScreen = 0.6f;
constexpr Vec2 TallScreenInset{0, 60};

constexpr float DeafSeconds = 3;
constexpr float FirstSkipOffer = 5;
constexpr float SkipFadeSeconds = 1.5f;
constexpr float CurtainSeconds = 1;

} // namespace

void UICartoon::describe(Fields& fields)
{
    fields("imgPanel", m_imgPanel);
    fields("btnSkip", m_btnSkip);
    fields("objCutContent", m_objCutContent);
    fields("rectTopBlock", m_rectTopBlock);
    fields("rectBottomBlock", m_rectBottomBlock);
    fields.handler("onSkip", [this] { onSkip(); });
}

void UICartoon::whenCreated()
{
    if (!Console::assertThat(m_imgPanel && m_btnSkip && m_objCutContent && m_rectTopBlock && m_rectBottomBlock))
        return;
    // The ratio is height over width: 1920 by 1080 gives 0.5625 and leaves the bars alone, while 4
    // by 3 gives 0.75 and moves them.
    if (const Ref<Canvas> canvas = Canvas::rootOf(object());
        canvas && canvas->size().y / canvas->size().x >= TallScreen) {
        m_rectTopBlock->setAnchoredPosition(m_rectTopBlock->anchoredPosition() - TallScreenInset);
        m_rectBottomBlock->setAnchoredPosition(m_rectBottomBlock->anchoredPosition() + TallScreenInset);
    }
    m_btnSkip->setInteractable(false);
    // Events only raise a flag here; coInput reads and clears it once a frame.
    Input::current().pointerEvent.connect(this, [this](const PointerEvent&) { m_hadPointerInput = true; });
    startRoutine(coInput());
    tweenSkipButton(FirstSkipOffer);
}

Routine UICartoon::coInput()
{
    // The back key is deaf during this wait too, since nothing polls it yet.
    co_await waitRealSeconds(DeafSeconds);
    // Any touch calls the button back, and so does a mouse that only moves.
    m_hadPointerInput = false;
    // Ends once onSkip has set m_isEnding, so that no late touch brings the button back under the
    // curtain.
    while (!m_isEnding) {
        if (Input::current().wasBackReleased())
            onSkip();
        else if (std::exchange(m_hadPointerInput, false) || Input::current().isHeld())
            tweenSkipButton(0);
        co_await nextFrame();
    }
}

void UICartoon::tweenSkipButton(float delay)
{
    // A fade-in holds it once done; one that only waits for its delay starts at once.
    if (m_isSkipFadingIn)
        return;
    if (m_isSkipShown) {
        holdSkipButton();
        return;
    }
    // The fade starts from the present alpha and takes only its share of the time: from 0.4 it
    // lasts 1.5 * 0.6 = 0.9 seconds.
    const Ref<CanvasGroup> group = m_btnSkip->object().getOrAdd<CanvasGroup>();
    const float alpha = group->alpha();
    TweenHelper::fadeCanvasGroup(
        group, alpha, 1, SkipFadeSeconds * (1 - alpha), true, Ease::Linear,
        [this] {
            // Set when the fade begins, not when it is asked for, so a touch during the delay is
            // not turned away.
            m_isSkipFadingIn = true;
            m_btnSkip->setInteractable(true);
        },
        [this] {
            m_isSkipFadingIn = false;
            m_isSkipShown = true;
            holdSkipButton();
        },
        delay);
}

void UICartoon::holdSkipButton()
{
    // The button stays full for 1.5 seconds and then fades for 1.5 more. The shown flag drops as
    // the fade starts, so input from then on fades it in again; it stays clickable until the fade
    // is over.
    TweenHelper::fadeCanvasGroup(
        m_btnSkip->object().getOrAdd<CanvasGroup>(), 1, 0, SkipFadeSeconds, true, Ease::Linear,
        [this] { m_isSkipShown = false; }, [this] { m_btnSkip->setInteractable(false); }, SkipFadeSeconds);
}

void UICartoon::onSkip()
{
    // Several callers can arrive here; only the first one ends the story.
    if (std::exchange(m_isEnding, true))
        return;
    User::instance().userInfo().setShowCartoon(true);
    m_btnSkip->setInteractable(false);
    m_btnSkip->object().setActive(false);
    SoundManager::instance().stop(eResource::BgmCartoon, CurtainSeconds);

    // The cut content goes while the curtain fully covers it. Closing and opening take a second
    // each, so the state message goes out about two seconds after the skip.
    fadeCurtain(0, 1).onComplete([this] {
        m_objCutContent->setActive(false);
        fadeCurtain(1, 0).onComplete([this] {
            post<MsgSetPlayState>(ePlayState::Intro);
            object().destroy();
        });
    });
}

Tween UICartoon::fadeCurtain(float from, float to)
{
    return tweenValue(this, from, to, CurtainSeconds, [this](float alpha) { m_imgPanel->setAlpha(alpha); })
        .ease(Ease::Linear)
        .unscaled();
}
