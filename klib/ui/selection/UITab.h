#pragma once

#include "engine/graphics/Sprite.h"
#include "klib/core/IntKey.h"
#include "klib/ui/base/UIPanel.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace KLib {

class UITabItem;

/// A tab bar in which one item is selected at a time.
class UITab : public UIPanel {
public:
    /// One look of a tab item.
    struct ItemInfo {
        void describe(Fields& fields);

        Sprite bg;
        Color bgColor, itemColor, textColor;
    };

    /// Collects the items on this object and its active descendants. The selection stays.
    void initialize() override;
    /// Does nothing when that tab is selected already.
    virtual void setTab(int tabItemId);

    /// -1 before the first selection.
    int selectTabItemId() const { return m_selectTabItemId; }
    bool existTabItem(IntKey tabItemId) const { return m_tabItems.contains(tabItemId.value); }
    const OrderedMap<int, Ref<UITabItem>>& getItemEnumerator() const { return m_tabItems; }

    template <class T = UITabItem>
    Ref<T> getTabItem(IntKey tabItemId) const
    {
        const Ref<UITabItem>* item = m_tabItems.find(tabItemId.value);
        return item ? item->template as<T>() : nullptr;
    }

private:
    OrderedMap<int, Ref<UITabItem>> m_tabItems;
    int m_selectTabItemId = -1;
};

/// One tab of a UITab. Its button calls the handler "onClick".
class UITabItem : public Component {
public:
    void describe(Fields& fields) override;

    virtual void initialize(UITab& tab) { m_tab = tab; }
    virtual void unselect() {}
    virtual void select() {}
    /// A look without a sprite switches the background off.
    virtual void setInfo(const UITab::ItemInfo& info);
    virtual void onClick();

    int id() const { return m_id; }
    Ref<UITab> tab() const { return m_tab; }
    void setText(std::string text);

protected:
    int m_id = 0;
    Ref<Image> m_bg;
    Ref<Label> m_text;
    Ref<UITab> m_tab;
};

} // namespace KLib
