/*
 * Colours the catalog's two tabs, fades their lists and shows the caught count of the chosen one.
 * The bar owns the colours, the gauge and the count label, and its items reach them through bar(),
 * so both tabs write to the same label and gauge.
 */
#include "game/menus/book/UICatalogTab.h"

#include "game/data/user/User.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/ui/hud/CountGauge.h"

namespace {

constexpr float FadeSeconds = 0.5f;

} // namespace

void UICatalogTab::describe(Fields& fields)
{
    UITab::describe(fields);
    fields("selectButtonColor", m_selectButtonColor);
    fields("unselectButtonColor", m_unselectButtonColor);
    fields("selectIconColor", m_selectIconColor);
    fields("unselectIconColor", m_unselectIconColor);
    fields("imgIcon", m_imgIcon);
    fields("textCount", m_textCount);
}

void UICatalogTab::setTab(int tabItemId)
{
    // The base class handles the selection first; the count is then written for the chosen item,
    // or left alone if there is no item with that id.
    UITab::setTab(tabItemId);
    // Also when the selection stays: there may have been catches since the book was last open.
    if (const auto item = getTabItem<UICatalogTabItem>(tabItemId))
        item->refreshCount();
}

void UICatalogTabItem::describe(Fields& fields)
{
    UITabItem::describe(fields);
    fields("objScrollView", m_objScrollView);
    fields("imgButton", m_imgButton);
    fields("imgIcon", m_imgIcon);
    fields("catalogTab", m_catalogTab);
}

void UICatalogTabItem::select()
{
    // The list is activated before its fade in starts, as unselect leaves it inactive.
    m_objScrollView->setActive(true);
    TweenHelper::fadeCanvasGroup(m_objScrollView, 0, 1, FadeSeconds, true, Ease::OutQuad);
    m_imgButton->setColor(bar().selectButtonColor());
    m_imgIcon->setColor(bar().selectIconColor());
}

void UICatalogTabItem::unselect()
{
    // The list is switched off in the end callback, so it stays visible while it fades. The
    // callback holds its own reference to the list and does not need this item.
    TweenHelper::fadeCanvasGroup(m_objScrollView, 1, 0, FadeSeconds, true, Ease::OutQuad, {},
                                 [list = m_objScrollView] { list->setActive(false); });
    m_imgButton->setColor(bar().unselectButtonColor());
    m_imgIcon->setColor(bar().unselectIconColor());
}

void UICatalogTabItem::refreshCount()
{
    const UserCatalog& catalog = User::instance().userCatalog();
    // A tab whose kind is not Fish shows the decoration numbers.
    if (m_catalogTab == eCatalogTab::Fish)
        showCount(*bar().textCount(), *bar().imgIcon(), catalog.fishCount(), catalog.maxFishCount());
    else
        showCount(*bar().textCount(), *bar().imgIcon(), catalog.decoCount(), catalog.maxDecoCount());
}
