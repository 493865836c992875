#include "game/ui/tutorial/TouchTutorials.h"

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/shell/constants/Names.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/widgets/CommonEffect.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace {

/// So that the touch which led to a step does not dismiss it too.
constexpr float TapDelay = 0.3f;
constexpr float ReelingSeconds = 5;

} // namespace

void TapTutorial::describe(Fields& fields)
{
    Tutorial::describe(fields);
    fields("tapEvent", m_tapEvent);
    fields("block", m_block);
}

void TapTutorial::whenCreated()
{
    Tutorial::whenCreated();
    Console::assertThat(m_block);
}

void TapTutorial::initialize(const TutorialCreateData& createData)
{
    Tutorial::initialize(createData);
    m_block->setOnClick([this] { onClick(); });
}

Routine TapTutorial::coListen()
{
    co_await waitRealSeconds(TapDelay);
    m_isDoneTapDelay = true;
    while (!Input::current().wasBackReleased() || isOpenSkipWindow())
        co_await nextFrame();
    onClick();
}

void TapTutorial::onClick()
{
    if (!std::exchange(m_isDoneTapDelay, false))
        return;
    if (const auto effect = GamePoolManager::instance().pop<UICommonEffect>(ePool::TapEffect))
        effect->initialize(KLib::CanvasUIHelper::mouseToScreenSpacePosition(gameUI().getCanvas()));
    // First, as what the tap brings to the HUD only shows for a completed step.
    complete();
    m_tapEvent.emit();
    close();
}

void FocusTapTutorial::begin()
{
    TapTutorial::begin();
    if (const Ref<Widget> target = findTarget())
        focusOn(*target);
}

void ClickTutorial::describe(Fields& fields)
{
    Tutorial::describe(fields);
    fields("objBlock", m_objBlock);
}

void ClickTutorial::initialize(const TutorialCreateData& createData)
{
    Tutorial::initialize(createData);
    const Ref<Widget> target = findTarget();
    m_button = target ? target->object().get<Button>() : nullptr;
    if (Console::assertThat(m_button))
        m_button->onClick.connect(this, [this] { onClick(); });
}

Routine ClickTutorial::coAwaitClick()
{
    if (isClickable()) {
        lift();
        focusOn(m_button->widget()).onComplete([this] {
            if (m_objBlock)
                m_objBlock->setActive(false);
        });
    }
    while (isClickable() || isOpenSkipWindow())
        co_await nextFrame();
    // Only the button could end this step, so without one that works the player would be locked in.
    if (!isClosing())
        onClick();
}

bool ClickTutorial::isClickable() const
{
    return m_button && m_button->object().isActive() && m_button->isInteractable();
}

void ClickTutorial::onClick()
{
    complete();
    // The click may open a window, which the button must not shine through, or give the button back to its pool.
    lower();
    if (m_button)
        m_button->onClick.disconnect(this);
    close();
}

void ClickTutorial::Dispose(bool disposing)
{
    lower();
    Tutorial::Dispose(disposing);
}

void ClickTutorial::setOpenSkipWindow(bool open)
{
    Tutorial::setOpenSkipWindow(open);
    if (open)
        lower();
    else
        lift();
}

void ClickTutorial::lift()
{
    if (!m_button)
        return;
    m_buttonCanvas = m_button->object().getOrAdd<Canvas>();
    m_buttonCanvas->setOrder(1);
}

void ClickTutorial::lower()
{
    if (m_buttonCanvas)
        m_buttonCanvas->removeFromObject();
}

void ReelingTutorial::describe(Fields& fields)
{
    Tutorial::describe(fields);
    fields("btnOk", m_btnOk);
    fields("objSpine", m_objSpine);
    fields.handler("onClick", [this] { onClick(); });
}

void ReelingTutorial::whenCreated()
{
    Tutorial::whenCreated();
    Console::assertThat(m_btnOk && m_objSpine);
}

void ReelingTutorial::initialize(const TutorialCreateData& createData)
{
    Tutorial::initialize(createData);
    Time::setScale(0);
    m_btnOk->object().setActive(true);
}

Routine ReelingTutorial::coTimeOut()
{
    co_await waitRealSeconds(ReelingSeconds);
    onClick();
}

void ReelingTutorial::onClick()
{
    if (isDelay() || isClosing())
        return;
    Time::setScale(1);
    m_objSpine->setActive(false);
    complete();
    close();
}
