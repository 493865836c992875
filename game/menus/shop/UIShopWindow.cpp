/*
 * Runs the shop window: binds a tab bar and four lists, sets them up at opening and turns to the
 * page named in the create data. `refresh` reaches just the goods list, while `refreshMarker` goes
 * to the tab bar, whose tab items work out their own dots from the user's data. The list accessors
 * dereference the bound fields, so they need a window that has passed the checks in `whenCreated`.
 */
#include "game/menus/shop/UIShopWindow.h"

#include "game/data/user/User.h"
#include "game/menus/shop/UIShopLayoutGroup.h"
#include "game/menus/tackle/OwnedGearLists.h"
#include "game/menus/tackle/UIOptionItemLayoutGroup.h"
#include "game/shell/windows/GameUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"

Ref<UIShopWindow> UIShopWindow::current()
{
    return gameUI().getWindowByPath<UIShopWindow>(eWindow::ShopWindow);
}

void UIShopWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("tab", m_tab);
    fields("uiOptionItemLayoutGroup", m_uiOptionItemLayoutGroup);
    fields("uiShopLayoutGroup", m_uiShopLayoutGroup);
    fields("uiBoatLayoutGroup", m_uiBoatLayoutGroup);
    fields("uiCrewLayoutGroup", m_uiCrewLayoutGroup);
    fields("objShopBar", m_objShopBar);
    fields("objShopButton", m_objShopButton);
}

void UIShopWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_tab && m_objShopBar && m_objShopButton);
    Console::assertThat(m_uiOptionItemLayoutGroup && m_uiShopLayoutGroup && m_uiBoatLayoutGroup && m_uiCrewLayoutGroup);
}

void UIShopWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_tab->initialize();
    m_uiOptionItemLayoutGroup->initialize();
    m_uiShopLayoutGroup->initialize();
    m_uiBoatLayoutGroup->initialize();
    m_uiCrewLayoutGroup->initialize();
    // Create data built without an argument carries OptionItem, so that is the page a plain
    // opening shows.
    setTab(createData->as<UIShopWindowCreateData>().tabId);
    refresh();
    refreshMarker();
}

void UIShopWindow::refresh()
{
    m_uiShopLayoutGroup->refresh();
}

void UIShopWindow::refreshMarker()
{
    m_tab->refreshMarker();
}

void UIShopWindow::Dispose(bool disposing)
{
    // The lists go before the window, the reverse of `initialize`, where the base comes first.
    m_uiOptionItemLayoutGroup->Dispose(disposing);
    m_uiShopLayoutGroup->Dispose(disposing);
    m_uiBoatLayoutGroup->Dispose(disposing);
    m_uiCrewLayoutGroup->Dispose(disposing);
    UIGameWindow::Dispose(disposing);
}

void UIShopWindow::setTab(eShopTab tab)
{
    // The enum's number is the tab's id: OptionItem is 0 and Special is 3. Reordering eShopTab
    // would therefore send callers to other pages.
    m_tab->setTab(static_cast<int>(tab));
}

UIOptionItemLayoutGroup& UIShopWindow::uiOptionItemLayoutGroup() const
{
    return *m_uiOptionItemLayoutGroup;
}

UIBoatLayoutGroup& UIShopWindow::uiBoatLayoutGroup() const
{
    return *m_uiBoatLayoutGroup;
}

UICrewLayoutGroup& UIShopWindow::uiCrewLayoutGroup() const
{
    return *m_uiCrewLayoutGroup;
}

void UIShopWindowTabItem::initialize(KLib::UITab& tab)
{
    UIWindowTabItem::initialize(tab);
    // This tests the tab's own id, not the page being opened, so the call is made when this tab is
    // set up, even if the shop opens on Boat.
    if (static_cast<eShopTab>(id()) == eShopTab::OptionItem)
        TutorialManager::instance().runTutorial(eTutorial::OptionItem);
}

void UIShopWindowTabItem::refreshMarker()
{
    User& user = User::instance();
    switch (static_cast<eShopTab>(id())) {
    case eShopTab::OptionItem: return setActiveMarker(user.userOptionItem().canAcquires());
    case eShopTab::Boat: return setActiveMarker(user.userBoat().canAcquires());
    case eShopTab::Crew: return setActiveMarker(user.userCrew().canAcquires());
    // The goods page has no dot.
    case eShopTab::Special: return setActiveMarker(false);
    }
}
