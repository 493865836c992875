#pragma once

#include "game/Prelude.h"
#include "klib/ui/selection/UITab.h"

namespace engine {
class Widget;
}
class UIWindowTabItem;

/// The tab bar of a window, with a line that describes the selected tab.
class UIWindowTab : public KLib::UITab {
public:
    void describe(Fields& fields) override;
    void initialize() override;
    /// Lets every tab decide again whether its red dot shows.
    void refreshMarker();

    Color selectColor() const { return m_selectColor; }
    Color unselectColor() const { return m_unselectColor; }
    Ref<Label> textTabDesc() const { return m_textTabDesc; }

protected:
    void whenCreated() override;

private:
    std::vector<Ref<UIWindowTabItem>> m_tabItems;
    Color m_selectColor, m_unselectColor;
    Ref<Label> m_textTabDesc;
};

/// One tab of a UIWindowTab. Its page slides and fades in when it is selected, and is inactive while it is not.
class UIWindowTabItem : public KLib::UITabItem {
public:
    void describe(Fields& fields) override;
    void select() override;
    void unselect() override;

    /// An override calls `setActiveMarker`.
    virtual void refreshMarker() {}
    void setActiveMarker(bool active);

protected:
    void whenCreated() override;

    /// The page.
    Ref<Object> m_objTabWindow;

private:
    void placeMarker();

    Ref<Label> m_textTabName;
    /// Shown while the tab is selected; optional.
    Ref<Object> m_objSelected;
    int m_tabDescStringId = 0;
    Ref<Widget> m_uiMarker;
    Vec2 m_defaultTabWindowPos{0};
};
