/*
 * Runs the message box from its options to its answer. initialize stores the callbacks, sets the
 * text, shows the buttons of the message type and, for a toast, starts the routine that closes it.
 * Each way out here passes one of the stored callbacks to onClose. Apart from that, every layout
 * change of the text fits the panel's height to it.
 */
#include "game/ui/notice/UIMessageWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/TextExtension.h"

void UIMessageWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("btnClose", m_btnClose);
    fields("btnOk", m_btnOk);
    fields("btnYes", m_btnYes);
    fields("btnNo", m_btnNo);
    fields("desc", m_desc);
    fields("panel", m_panel);
    fields.handler("onClickYes", [this] { onClickYes(); });
    fields.handler("onClickNo", [this] { onClickNo(); });
}

void UIMessageWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    if (!Console::assertThat(m_btnClose && m_btnOk && m_btnYes && m_btnNo && m_desc && m_panel))
        return;
    // Taken before the panel has ever grown, as this is the least height that growForText allows.
    m_panelHeight = m_panel->sizeDelta().y;
    m_desc->layoutChanged.connect(this, [this] { growForText(); });
}

void UIMessageWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const auto& options = createData->as<UIMessageWindowCreateData>();
    m_yesCallback = options.yesCallback;
    m_noCallback = options.noCallback;
    m_closeCallback = options.closeCallback;
    TextExtension::setText(m_desc, options.desc);
    showButtons(options.messageType);
    if (options.messageType == eType::Toast)
        startRoutine(coCloseAfter(options.closeToastDuration));
}

// Toast matches none of these comparisons, so it shows no button and is left to its timer.
void UIMessageWindow::showButtons(eType type)
{
    m_btnClose->object().setActive(type == eType::None);
    m_btnOk->object().setActive(type == eType::Ok);
    m_btnYes->object().setActive(type == eType::YesNo);
    m_btnNo->object().setActive(type == eType::YesNo);
}

void UIMessageWindow::growForText()
{
    /// What the box leaves free above and below itself, in canvas units, with room for its title.
    constexpr float ScreenMargin = 70;
    const Ref<Canvas> canvas = Canvas::rootOf(object());
    if (!canvas)
        return;
    const Vec2 size = m_panel->sizeDelta();
    // Adds what the text lacks to the present height: a panel of 300 whose text has 100 and
    // prefers 160 needs 360. A shorter text gives a negative difference, so the panel also shrinks
    // back, down to m_panelHeight. On a canvas 720 high the upper limit is 580.
    const float needed = size.y + m_desc->preferredHeight() - m_desc->widget().size().y;
    m_panel->setSizeDelta({size.x, std::clamp(needed, m_panelHeight, canvas->size().y - 2 * ScreenMargin)});
}

Routine UIMessageWindow::coCloseAfter(float seconds)
{
    co_await waitSeconds(seconds);
    // If the time runs out during a window animation, the close waits until that has ended. It
    // then goes through the override, so a toast runs m_closeCallback too.
    while (isWindowTwenning())
        co_await nextFrame();
    onClose();
}

void UIImageMessageWindow::describe(Fields& fields)
{
    UIMessageWindow::describe(fields);
    fields("imgIcon", m_imgIcon);
}

void UIImageMessageWindow::whenCreated()
{
    UIMessageWindow::whenCreated();
    Console::assertThat(m_imgIcon);
}

void UIImageMessageWindow::initialize(const WindowOptions& createData)
{
    UIMessageWindow::initialize(createData);
    m_imgIcon->setSprite(
        ResourceManager::instance().getSprite(createData->as<UIImageMessageWindowCreateData>().spriteName));
}
