/*
 * Drives a row of tabs with their pages, name colours and red dots, and the line that describes
 * the selected tab. Selecting a tab brings in its page and writes into the description label of
 * the UIWindowTab that holds it; unselecting fades the page out again. The tabs are collected
 * once, at creation, and refreshMarker walks that collection.
 */
#include "game/ui/list/UIWindowTab.h"

#include "engine/ui/Label.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"

namespace {

constexpr Color SelectedNameColor{1, 1, 1, 1};
constexpr Color UnselectedNameColor{0, 0, 0, 0.3f};
constexpr float NameSeconds = 0.2f;
constexpr float PageSeconds = 0.5f;
constexpr float PageSlide = 25;

} // namespace

void UIWindowTab::describe(Fields& fields)
{
    UITab::describe(fields);
    fields("selectColor", m_selectColor);
    fields("unselectColor", m_unselectColor);
    fields("textTabDesc", m_textTabDesc);
}

void UIWindowTab::whenCreated()
{
    Console::assertThat(m_textTabDesc);
    m_tabItems = object().getAllInChildren<UIWindowTabItem>();
}

void UIWindowTab::initialize()
{
    UITab::initialize();
    refreshMarker();
}

void UIWindowTab::refreshMarker()
{
    for (const Ref<UIWindowTabItem>& item : m_tabItems)
        item->refreshMarker();
}

void UIWindowTabItem::describe(Fields& fields)
{
    UITabItem::describe(fields);
    fields("textTabName", m_textTabName);
    fields("objTabWindow", m_objTabWindow);
    fields("objSelected", m_objSelected);
    fields.row("tabDescStringId", m_tabDescStringId, "String");
    fields("uiMarker", m_uiMarker);
}

void UIWindowTabItem::whenCreated()
{
    if (!Console::assertThat(m_objTabWindow && m_textTabName && m_uiMarker))
        return;
    // Read before any slide has run; a page caught halfway would give a shifted target for every
    // later slide.
    m_defaultTabWindowPos = m_objTabWindow->getOrAdd<Widget>().anchoredPosition();
    // The marker's place depends on the tab's width, so each resize works it out anew.
    object().getOrAdd<Widget>().resized.connect(this, [this] { placeMarker(); });
    placeMarker();
}

void UIWindowTabItem::select()
{
    UITabItem::select();
    if (m_objSelected)
        m_objSelected->setActive(true);
    TweenHelper::fadeTextColor(m_textTabName, UnselectedNameColor, SelectedNameColor, NameSeconds, true);

    m_objTabWindow->setActive(true);
    TweenHelper::fadeCanvasGroup(m_objTabWindow, 0, 1, PageSeconds, true, Ease::OutQuad);
    // The page starts PageSlide below its resting place: with a resting y of 100 it moves from 75
    // to 100.
    TweenHelper::moveRectTransform(m_objTabWindow, m_defaultTabWindowPos - Vec2(0, PageSlide), m_defaultTabWindowPos,
                                   PageSeconds, true, Ease::OutQuad);

    // An id left at its default of 0 fails the check, and the label keeps the former tab's text.
    if (Console::assertThat(m_tabDescStringId > 0))
        TextExtension::setText(m_tab.as<UIWindowTab>()->textTabDesc(), StringHelper::get(m_tabDescStringId));
}

void UIWindowTabItem::unselect()
{
    UITabItem::unselect();
    if (m_objSelected)
        m_objSelected->setActive(false);
    TweenHelper::fadeTextColor(m_textTabName, SelectedNameColor, UnselectedNameColor, NameSeconds, true);
    // The page goes inactive only when the fade has ended, or the fade would not be seen. The
    // callback holds the page itself and does not go through the tab.
    TweenHelper::fadeCanvasGroup(m_objTabWindow, 1, 0, PageSeconds, true, Ease::OutQuad, {},
                                 [page = m_objTabWindow] { page->setActive(false); });
}

void UIWindowTabItem::setActiveMarker(bool active)
{
    m_uiMarker->object().setActive(active);
}

void UIWindowTabItem::placeMarker()
{
    // Half the tab's width to the left and 20 more: a tab 200 wide puts the marker at x = -120.
    m_uiMarker->setAnchoredPosition({-0.5f * object().get<Widget>()->size().x - 20, -5});
}
