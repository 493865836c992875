/*
 * Marks the days of the login streak counted so far and, on closing, starts a streak that has
 * none.
 */
#include "game/menus/rewards/UIContinuousLoginBaitWindow.h"

#include "game/data/user/User.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/hud/UIPlayTop.h"

void UIContinuousLoginBaitWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("objReceivedDays", m_objReceivedDays);
}

void UIContinuousLoginBaitWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const int counted = User::instance().userContinuousLoginBait().day();
    // With a count of 3, the marks at 0, 1 and 2 are shown and the rest hidden.
    for (int day = 0; day < static_cast<int>(m_objReceivedDays.size()); ++day)
        m_objReceivedDays[day]->setActive(day < counted);
}

void UIContinuousLoginBaitWindow::onClose()
{
    onClose([] {
        const Ref<UIPlayScene> hud = UIPlayScene::current();
        // The HUD may be absent, and a streak already under way must not be advanced here.
        if (hud && User::instance().userContinuousLoginBait().day() == 0)
            hud->uiPlayTop().uiPlayInfo().fillLoginGauge();
    });
}
