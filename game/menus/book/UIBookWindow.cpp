/*
 * Builds the pages of the book on demand and decides which tabs carry a dot. Opening the window
 * selects the requested tab, and UIBookWindowTab::setTab() then initializes the page behind it
 * through the window's accessors. The dots are worked out from the user data at each
 * refreshMarker() and do not follow later changes by themselves. Disposing the window disposes the
 * pages as well, which is why selecting a tab has to build its page again.
 */
#include "game/menus/book/UIBookWindow.h"

#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/menus/book/UIBossQuestTabWindow.h"
#include "game/menus/book/UICatalogTab.h"
#include "game/menus/book/UIFishScrollController.h"
#include "game/menus/book/UIFriendTabWindow.h"
#include "game/menus/maps/UIMapLayoutGroup.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/ui/quest/UIQuestLayoutGroup.h"
#include "game/ui/summon/UISummonLayoutGroup.h"
#include "game/world/play/PlayScene.h"

namespace {

/// A ground that was never visited, or an event map that still admits the player today.
bool hasSomewhereToGo()
{
    User& user = User::instance();
    for (const auto& [id, map] : user.userMap().maps())
        if (map.isAcquired && !map.isEntry)
            return true;
    const UserEventMap& event = user.userEventMap();
    // The row is looked up only after the first two conditions hold. An admission count of 0 or 1
    // still passes, 2 does not, and the catalog must already contain the fish that opens the event
    // map.
    return PlayScene::playType() == ePlayType::Normal && event.admissionCount() <= 1 &&
           user.userCatalog().containFish(rowOf<EventMapRow>(event.admissionEventMapId()).openConditionFishId);
}

} // namespace

void UIBookWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("bookTab", m_bookTab);
    fields("catalogTab", m_catalogTab);
    fields("friendTabWindow", m_friendTabWindow);
    fields("bossQuestTabWindow", m_bossQuestTabWindow);
    fields("uiQuestLayoutGroup", m_uiQuestLayoutGroup);
    fields("uiCatalogFishScrollController", m_uiCatalogFishScrollController);
    fields("uiCatalogDecoScrollController", m_uiCatalogDecoScrollController);
    fields("uiMapLayoutGroup", m_uiMapLayoutGroup);
    fields("uiSummonMapLayoutGroup", m_uiSummonMapLayoutGroup);
}

void UIBookWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_bookTab && m_catalogTab && m_friendTabWindow && m_bossQuestTabWindow &&
                        m_uiQuestLayoutGroup && m_uiCatalogFishScrollController && m_uiCatalogDecoScrollController &&
                        m_uiMapLayoutGroup && m_uiSummonMapLayoutGroup);
}

void UIBookWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    m_bookTab->initialize();
    // This already builds the requested page. Create data without an explicit tab carries 0, which
    // is BossPage.
    m_bookTab->setTab(createData->as<UIBookWindowCreateData>().tabId);
    m_catalogTab->initialize();
    // The catalog starts on its fish tab each time the book opens, whichever page of the book was
    // asked for.
    m_catalogTab->setTab(static_cast<int>(eCatalogTab::Fish));
    m_bossQuestTabWindow->initialize();
    refreshMarker();
    User::instance().userBossQuest().isShowBookMarkerOnce = true;
}

void UIBookWindow::onClose()
{
    post<MsgUIRefreshBookMarker>();
    UIGameWindow::onClose();
}

void UIBookWindow::Dispose(bool disposing)
{
    // With disposing false nothing happens at all, not even in the base class. Otherwise the pages
    // go before the window that holds them, whether or not they were shown, so each Dispose() has
    // to cope with a page that was not built.
    if (!disposing)
        return;
    m_uiCatalogFishScrollController->Dispose();
    m_uiCatalogDecoScrollController->Dispose();
    m_uiSummonMapLayoutGroup->Dispose();
    m_uiMapLayoutGroup->Dispose();
    m_bossQuestTabWindow->Dispose();
    UIGameWindow::Dispose(disposing);
}

void UIBookWindowTab::describe(Fields& fields)
{
    UIWindowTab::describe(fields);
    fields("uiBookWindow", m_uiBookWindow);
}

void UIBookWindowTab::setTab(int tabItemId)
{
    // The base class records the selection first. An id outside the four pages gets no further
    // than that and builds nothing.
    UIWindowTab::setTab(tabItemId);
    // Also when the tab was selected already: the selection outlasts a close, the pages do not.
    switch (tabItemId) {
    case UIBookWindow::BossPage: return m_uiBookWindow->bossQuestTabWindow()->initialize();
    case UIBookWindow::SummonPage: return m_uiBookWindow->uiSummonMapLayoutGroup()->initialize();
    case UIBookWindow::CatalogPage:
        // The catalog page consists of two lists, fish and decorations, and both are built
        // together, so switching between them needs no call from here.
        m_uiBookWindow->uiCatalogFishScrollController()->initialize();
        return m_uiBookWindow->uiCatalogDecoScrollController()->initialize();
    case UIBookWindow::MapPage: return m_uiBookWindow->uiMapLayoutGroup()->initialize();
    }
}

void UIBookWindowTabItem::refreshMarker()
{
    // The catalog's dot is always switched off, the other three depend on the user data, and an
    // unknown id leaves the dot as it was.
    switch (id()) {
    case UIBookWindow::BossPage: return setActiveMarker(User::instance().userBossQuest().isHunted());
    case UIBookWindow::SummonPage: return setActiveMarker(User::instance().userSummon().canSummon());
    case UIBookWindow::CatalogPage: return setActiveMarker(false);
    case UIBookWindow::MapPage: return setActiveMarker(hasSomewhereToGo());
    }
}
