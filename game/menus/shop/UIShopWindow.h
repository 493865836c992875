#pragma once

#include "game/ui/list/UIWindowTab.h"
#include "game/ui/window/UIGameWindow.h"

class UIBoatLayoutGroup;
class UICrewLayoutGroup;
class UIOptionItemLayoutGroup;
class UIShopLayoutGroup;

/// `Special` is the goods page.
enum class eShopTab { OptionItem, Boat, Crew, Special };

struct UIShopWindowCreateData : UIGameWindowCreateData {
    UIShopWindowCreateData(eShopTab tabId = eShopTab::OptionItem) : tabId(tabId) {}

    eShopTab tabId;
};

/// Where gold and money are spent. Its four lists are built at each opening.
class UIShopWindow : public UIGameWindow {
public:
    /// Null while the shop is closed.
    static Ref<UIShopWindow> current();

    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    /// Only the goods: messages keep the other lists up to date.
    void refresh() override;
    void refreshMarker() override;
    void Dispose(bool disposing = true) override;

    void setTab(eShopTab tab);

    UIOptionItemLayoutGroup& uiOptionItemLayoutGroup() const;
    UIBoatLayoutGroup& uiBoatLayoutGroup() const;
    UICrewLayoutGroup& uiCrewLayoutGroup() const;

private:
    void whenCreated() override;

    Ref<UIWindowTab> m_tab;
    Ref<UIOptionItemLayoutGroup> m_uiOptionItemLayoutGroup;
    Ref<UIShopLayoutGroup> m_uiShopLayoutGroup;
    Ref<UIBoatLayoutGroup> m_uiBoatLayoutGroup;
    Ref<UICrewLayoutGroup> m_uiCrewLayoutGroup;
    Ref<Object> m_objShopBar, m_objShopButton;
};

/// A tab of the shop; its id is an eShopTab. Its dot says that the gold covers something on its page.
class UIShopWindowTabItem : public UIWindowTabItem {
public:
    void initialize(KLib::UITab& tab) override;
    void refreshMarker() override;
};
