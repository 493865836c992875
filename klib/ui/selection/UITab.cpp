/*
 * Keeps a map from id to tab item and moves the selection among its entries. `initialize` builds
 * the map and hands each item this tab; a click on an item then goes back through that tab to
 * `setTab`, which unselects before it selects. `setTab` finds nothing until `initialize` has run.
 */
#include "klib/ui/selection/UITab.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "klib/core/helper/EngineHelper.h"

namespace KLib {

void UITab::ItemInfo::describe(Fields& fields)
{
    fields("bg", bg);
    fields("bgColor", bgColor);
    fields("itemColor", itemColor);
    fields("textColor", textColor);
}

void UITab::initialize()
{
    m_tabItems.clear();
    for (const Ref<UITabItem>& item : EngineHelper::getActiveInChildren<UITabItem>(object())) {
        item->initialize(*this);
        // The first item keeps a doubled id. The later one is initialized too, so a click on it
        // selects the first.
        if (Console::assertThat(!existTabItem(item->id()), "Two tab items have the id {0}", item->id()))
            m_tabItems.add(item->id(), item);
    }
}

void UITab::setTab(int tabItemId)
{
    if (tabItemId == m_selectTabItemId)
        return;
    const Ref<UITabItem> chosen = getTabItem(tabItemId);
    if (!Console::assertThat(chosen, "{0} is not found", tabItemId))
        return;

    // While the id is still -1 every item is unselected, the chosen one too, so that all start
    // from a known look. Later, going from 2 to 5 unselects just item 2.
    for (const Ref<UITabItem>& item : m_tabItems.values())
        if (item && (m_selectTabItemId < 0 || item->id() == m_selectTabItemId))
            item->unselect();
    m_selectTabItemId = tabItemId;
    chosen->select();
}

void UITabItem::describe(Fields& fields)
{
    fields("id", m_id);
    fields("bg", m_bg);
    fields("text", m_text);
    fields.handler("onClick", [this] { onClick(); });
}

void UITabItem::setInfo(const UITab::ItemInfo& info)
{
    if (m_bg)
        m_bg->setEnabled(bool(info.bg));
    if (m_bg && info.bg) {
        m_bg->setSprite(info.bg);
        m_bg->setColor(info.bgColor);
    }
    if (m_text)
        m_text->setColor(info.textColor);
}

void UITabItem::onClick()
{
    if (Console::assertThat(m_tab, "m_tab is null"))
        m_tab->setTab(m_id);
}

void UITabItem::setText(std::string text)
{
    if (m_text)
        m_text->setText(std::move(text));
}

} // namespace KLib
