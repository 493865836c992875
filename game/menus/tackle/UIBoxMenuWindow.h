#pragma once

#include "game/ui/list/UIWindowTab.h"
#include "game/ui/window/UIGameWindow.h"

class UIUpgradeLayoutGroup;

enum class eBoxMenuTab { Upgrade };

struct UIBoxMenuWindowCreateData : UIGameWindowCreateData {
    UIBoxMenuWindowCreateData(eBoxMenuTab tabId = eBoxMenuTab::Upgrade) : tabId(tabId) {}

    eBoxMenuTab tabId;
};

/// The tackle box, where the rod, the reel and the line are upgraded.
class UIBoxMenuWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void refreshMarker() override;
    void Dispose(bool disposing = true) override;

    void setTab(eBoxMenuTab tab);
    UIUpgradeLayoutGroup& uiUpgradeLayoutGroup() const;

private:
    void whenCreated() override;

    Ref<UIWindowTab> m_tab;
    Ref<UIUpgradeLayoutGroup> m_uiUpgradeLayoutGroup;
};

/// A tab of the tackle box; its id is an eBoxMenuTab.
class UIBoxMenuTabItem : public UIWindowTabItem {
public:
    void select() override;
    void refreshMarker() override;

private:
    bool isUpgradeTab() const { return static_cast<eBoxMenuTab>(id()) == eBoxMenuTab::Upgrade; }
};
