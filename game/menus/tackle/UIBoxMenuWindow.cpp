/*
 * Runs the tackle box window: sets up the tab bar and the upgrade list, then turns to the tab
 * named in the create data. The tab items do the rest, working out their own dots from the user's
 * gear and starting the upgrade tutorial when selected.
 */
#include "game/menus/tackle/UIBoxMenuWindow.h"

#include "game/data/user/User.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/ui/upgrade/UIUpgradeLayoutGroup.h"

void UIBoxMenuWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("tab", m_tab);
    fields("uiUpgradeLayoutGroup", m_uiUpgradeLayoutGroup);
}

void UIBoxMenuWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_tab && m_uiUpgradeLayoutGroup);
}

void UIBoxMenuWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_tab->initialize();
    m_uiUpgradeLayoutGroup->initialize();
    setTab(createData->as<UIBoxMenuWindowCreateData>().tabId);
    refreshMarker();
}

void UIBoxMenuWindow::refreshMarker()
{
    m_tab->refreshMarker();
}

void UIBoxMenuWindow::Dispose(bool disposing)
{
    m_uiUpgradeLayoutGroup->Dispose(disposing);
    UIGameWindow::Dispose(disposing);
}

void UIBoxMenuWindow::setTab(eBoxMenuTab tab)
{
    m_tab->setTab(static_cast<int>(tab));
}

UIUpgradeLayoutGroup& UIBoxMenuWindow::uiUpgradeLayoutGroup() const
{
    return *m_uiUpgradeLayoutGroup;
}

void UIBoxMenuTabItem::select()
{
    UIWindowTabItem::select();
    // The call is made at each selection of the tab, not just when the window opens.
    if (isUpgradeTab())
        TutorialManager::instance().runTutorial(eTutorial::Upgrade);
}

void UIBoxMenuTabItem::refreshMarker()
{
    User& user = User::instance();
    // One part that can be upgraded is enough for the dot, and the later parts are then not asked.
    // A tab with another id leaves its marker untouched.
    if (isUpgradeTab())
        setActiveMarker(user.userRod().canUpgrade() || user.userReel().canUpgrade() ||
                        user.userFishLine().canUpgrade());
}
