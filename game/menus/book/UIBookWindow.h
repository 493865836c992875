#pragma once

#include "game/ui/list/UIWindowTab.h"
#include "game/ui/window/UIGameWindow.h"

class UIBossQuestTabWindow;
class UICatalogDecoScrollController;
class UICatalogFishScrollController;
class UICatalogTab;
class UIFriendTabWindow;
class UIMapLayoutGroup;
class UIQuestLayoutGroup;
class UISummonMapLayoutGroup;

struct UIBookWindowCreateData : UIGameWindowCreateData {
    UIBookWindowCreateData(int tabId = 0) : tabId(tabId) {}

    /// A UIBookWindow::Page.
    int tabId;
};

/// The book of bosses, summons, the catalog and the maps. A page is built when it is first shown and thrown away when
/// the book closes. The friends page and the quest list lie in it without a tab.
class UIBookWindow : public UIGameWindow {
public:
    enum Page { BossPage, SummonPage, CatalogPage, MapPage };

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void refreshMarker() override { m_bookTab->refreshMarker(); }
    using UIGameWindow::onClose;
    void onClose() override;
    void Dispose(bool disposing = true) override;

    Ref<UIBossQuestTabWindow> bossQuestTabWindow() const { return m_bossQuestTabWindow; }
    Ref<UIFriendTabWindow> friendTabWindow() const { return m_friendTabWindow; }
    Ref<UICatalogFishScrollController> uiCatalogFishScrollController() const { return m_uiCatalogFishScrollController; }
    Ref<UICatalogDecoScrollController> uiCatalogDecoScrollController() const { return m_uiCatalogDecoScrollController; }
    Ref<UIMapLayoutGroup> uiMapLayoutGroup() const { return m_uiMapLayoutGroup; }
    Ref<UIQuestLayoutGroup> uiQuestLayoutGroup() const { return m_uiQuestLayoutGroup; }
    Ref<UISummonMapLayoutGroup> uiSummonMapLayoutGroup() const { return m_uiSummonMapLayoutGroup; }

private:
    void whenCreated() override;

    Ref<UIWindowTab> m_bookTab;
    Ref<UICatalogTab> m_catalogTab;
    Ref<UIFriendTabWindow> m_friendTabWindow;
    Ref<UIBossQuestTabWindow> m_bossQuestTabWindow;
    Ref<UIQuestLayoutGroup> m_uiQuestLayoutGroup;
    Ref<UICatalogFishScrollController> m_uiCatalogFishScrollController;
    Ref<UICatalogDecoScrollController> m_uiCatalogDecoScrollController;
    Ref<UIMapLayoutGroup> m_uiMapLayoutGroup;
    Ref<UISummonMapLayoutGroup> m_uiSummonMapLayoutGroup;
};

/// The book's tab bar, which has the chosen page build itself.
class UIBookWindowTab : public UIWindowTab {
public:
    void describe(Fields& fields) override;
    void setTab(int tabItemId) override;

private:
    Ref<UIBookWindow> m_uiBookWindow;
};

/// A tab of the book. Its dot shows while something waits on its page.
class UIBookWindowTabItem : public UIWindowTabItem {
public:
    void refreshMarker() override;
};
