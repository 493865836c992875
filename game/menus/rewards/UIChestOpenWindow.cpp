/*
 * Plays the opening of a chest in the look of its kind. Initializing blurs the world, hides the
 * main panel and swaps in the pictures, and the end of the animation then closes the window and
 * hands on the stored callback.
 */
#include "game/menus/rewards/UIChestOpenWindow.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/shell/messages/Messages.h"

void UIChestOpenWindow::Look::describe(Fields& fields)
{
    fields("body", body);
    fields("lid", lid);
    fields("openLid", openLid);
    fields("treasure", treasure);
}

void UIChestOpenWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("animator", m_animator);
    fields("imgBody", m_imgBody);
    fields("imgLid", m_imgLid);
    fields("imgOpenLid", m_imgOpenLid);
    fields("treasure", m_treasure);
    fields("matSilver", m_matSilver);
    fields("matGold", m_matGold);
    fields.handler("onEnd", [this] { onEnd(); });
}

void UIChestOpenWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_animator && m_imgBody && m_imgLid && m_imgOpenLid && m_treasure);
}

void UIChestOpenWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const auto& options = createData->as<UIChestOpenWindowCreateData>();
    // Kept until onEnd(), since the window closes only when the show is over.
    m_closeCallback = options.closeCallback;
    post<MsgSetActiveBlur>(true);
    post<MsgUISetActiveMainPanel>(false, false);
    // Any other kind keeps the pictures that are already set.
    if (options.chestType == eChest::Gold)
        dress(m_matGold);
    else if (options.chestType == eChest::Silver)
        dress(m_matSilver);
}

void UIChestOpenWindow::dress(const Look& look)
{
    m_imgBody->setSprite(look.body);
    m_imgLid->setSprite(look.lid);
    m_imgOpenLid->setSprite(look.openLid);
    m_treasure->setSprites(look.treasure);
}

void UIChestOpenWindow::onEnd()
{
    // The exchange empties the member, so the callback is handed over only once even if the end is
    // signalled twice.
    onCloseImmediate(std::exchange(m_closeCallback, nullptr));
}
