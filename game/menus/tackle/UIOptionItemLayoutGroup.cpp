/*
 * Shows the option items that can be bought, equipped and taken off, spread over four sub-lists by
 * ability. The group walks the user's stock once, in `initialize`, and each card then reads its
 * row and its count by table id whenever it is refreshed. A purchase spends gold, adds one to the
 * stock, posts a message with the ability and reports an event to Firebase. Equipping and
 * unequipping change the stock without redrawing the card themselves.
 */
#include "game/menus/tackle/UIOptionItemLayoutGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/GearTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/analytics/AnalyticsNames.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"

namespace {

constexpr float UnownedEquipAlpha = 0.4f;

UserOptionItem& stock()
{
    return User::instance().userOptionItem();
}

std::string descriptionOf(const OptionItemRow& row)
{
    // Just these two abilities pass their value to the text. The cast drops a fraction, so 12.9 is
    // passed as 12.
    if (row.eAbilityType == eAbilityType::BaitGuard || row.eAbilityType == eAbilityType::HideBait)
        return StringHelper::get(row.descId, static_cast<int>(row.abilityValue));
    return StringHelper::get(row.descId);
}

/// Null for an item whose purchase is not reported.
const char* purchaseEventOf(const OptionItemRow& row)
{
    constexpr const char* ByGrade[] = {eAnalyticsEvent::EventBuyBaitGrade1, eAnalyticsEvent::EventBuyBaitGrade2,
                                       eAnalyticsEvent::EventBuyBaitGrade3};
    const int grade = static_cast<int>(row.abilityValue);
    switch (row.eAbilityType) {
    case eAbilityType::BaitGuard: return eAnalyticsEvent::EventBuyBaitGuard;
    case eAbilityType::HideBait: return eAnalyticsEvent::EventBuyHideBait;
    // Grades count from 1 and the array from 0: grade 2 picks `ByGrade[1]`, while 0 or 4 fails the
    // range test and gives null instead of reading outside the array.
    case eAbilityType::BaitGrade: return grade >= 1 && grade <= std::ssize(ByGrade) ? ByGrade[grade - 1] : nullptr;
    case eAbilityType::Sinker:
        // Sinkers are told apart by their sprite, not by their value, so renaming a sprite in the
        // table stops the report of that purchase.
        if (row.spriteName == "icon_item_sinker_01")
            return eAnalyticsEvent::EventBuySinker1;
        return row.spriteName == "icon_item_sinker_02" ? eAnalyticsEvent::EventBuySinker2 : nullptr;
    default: return nullptr;
    }
}

} // namespace

void UIOptionItemLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("imgItemIcon", m_imgItemIcon);
    fields("textCount", m_textCount);
    fields("textName", m_textName);
    fields("textDesc", m_textDesc);
    fields("btnEquip", m_btnEquip);
    fields("cgEquipButton", m_cgEquipButton);
    fields("btnUnequip", m_btnUnequip);
    fields("btnBuy", m_btnBuy);
    fields("textPrice", m_textPrice);
    fields("imgDefaultPanel", m_imgDefaultPanel);
    fields("objEquippedPanel", m_objEquippedPanel);
    fields.handler("onEquip", [this] { onEquip(); });
    fields.handler("onUnequip", [this] { onUnequip(); });
    fields.handler("onBuy", [this] { onBuy(); });
}

void UIOptionItemLayoutGroupItem::whenCreated()
{
    Console::assertThat(m_imgItemIcon && m_textCount && m_textName && m_textDesc && m_textPrice);
    Console::assertThat(m_btnEquip && m_cgEquipButton && m_btnUnequip && m_btnBuy);
    Console::assertThat(m_imgDefaultPanel && m_objEquippedPanel);
}

void UIOptionItemLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    refreshData(dynamic_cast<const UIOptionItemLayoutGroupItemCreateData&>(createData).tableId);
}

void UIOptionItemLayoutGroupItem::refreshData(int tableId)
{
    m_tableId = tableId;
    refresh();
}

void UIOptionItemLayoutGroupItem::refresh()
{
    if (m_tableId <= 0) {
        // This switches the equip button on, so the next line has to come after it to hide the
        // button again. A card without an item thus offers neither equip nor unequip, and its
        // texts and icon stay as they were.
        showEquipped(false);
        m_btnEquip->object().setActive(false);
        return;
    }
    const OptionItemRow& row = rowOf<OptionItemRow>(m_tableId);
    m_textPrice->setText(ExtensionHelper::intComma(row.price));
    TextExtension::setText(m_textName, StringHelper::get(row.nameId));
    TextExtension::setText(m_textDesc, descriptionOf(row));
    m_imgItemIcon->setSprite(ResourceManager::instance().getSprite(row.spriteName));
    m_textCount->setText(std::to_string(stock().getCount(m_tableId)));

    // Stock is required as well: with a count of 0 the card looks unequipped even if `isEquip`
    // still holds, and its equip button is dimmed and cannot be pressed.
    showEquipped(isOwned() && stock().isEquip(m_tableId));
    // The alpha gives the look and the next line blocks the press, so the two must follow the same
    // condition.
    m_cgEquipButton->setAlpha(isOwned() ? 1 : UnownedEquipAlpha);
    m_btnEquip->setInteractable(isOwned());
}

void UIOptionItemLayoutGroupItem::showEquipped(bool isEquipped)
{
    m_imgDefaultPanel->setEnabled(!isEquipped);
    m_objEquippedPanel->setActive(isEquipped);
    // The equip and unequip buttons swap places, so one of them is active after each call.
    m_btnEquip->object().setActive(!isEquipped);
    m_btnUnequip->object().setActive(isEquipped);
}

bool UIOptionItemLayoutGroupItem::isOwned() const
{
    return stock().getCount(m_tableId) > 0;
}

void UIOptionItemLayoutGroupItem::onEquip()
{
    // The handler tests the stock itself and does not rely on the button having been disabled.
    if (!isOwned())
        return;
    const OptionItemRow& row = rowOf<OptionItemRow>(m_tableId);
    // The item is put in the place of its ability, which is why `onUnequip` names only the
    // ability.
    stock().equip(row.eAbilityType, m_tableId);
    gameUI().openToastWindow(StringHelper::get(eString::MsgEquip, StringHelper::get(row.nameId)));
}

void UIOptionItemLayoutGroupItem::onUnequip()
{
    if (isOwned())
        stock().unequip(rowOf<OptionItemRow>(m_tableId).eAbilityType);
}

void UIOptionItemLayoutGroupItem::onBuy()
{
    const OptionItemRow& row = rowOf<OptionItemRow>(m_tableId);
    // A full stock is tested first, so no gold is taken for an item that could not be added.
    if (stock().isMax(m_tableId) || !trySpendGold(row.price))
        return;
    stock().acquire(m_tableId, 1);
    // Posted after the stock has changed, so a card refreshed in response reads the new count. The
    // ability it carries is what `refresh(eAbilityType)` needs to redraw one sub-list instead of
    // all four.
    post<MsgUIRefreshOptionItems>(row.eAbilityType);
    logEvent(row);
}

void UIOptionItemLayoutGroupItem::logEvent(const OptionItemRow& row)
{
    // Null means that the purchase has no event, as for a grade above 3, and nothing is sent.
    if (const char* event = purchaseEventOf(row))
        FirebaseAnalytics::logEvent(event);
}

void UIOptionItemLayoutGroup::describe(Fields& fields)
{
    UILayoutGroup::describe(fields);
    fields("uiBaitGuardLayoutGroup", m_uiBaitGuardLayoutGroup);
    fields("uiHideBaitLayoutGroup", m_uiHideBaitLayoutGroup);
    fields("uiHookLayoutGroup", m_uiHookLayoutGroup);
    fields("uiSinkerLayoutGroup", m_uiSinkerLayoutGroup);
}

void UIOptionItemLayoutGroup::whenCreated()
{
    UILayoutGroup::whenCreated();
    for (const Ref<UILayoutGroup>& list : subLists())
        Console::assertThat(list);
}

void UIOptionItemLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    // An item whose ability has no sub-list gets no card.
    for (const auto& [id, item] : stock().items())
        if (const Ref<UILayoutGroup> list = subList(rowOf<OptionItemRow>(id).eAbilityType))
            list->addItem<UIOptionItemLayoutGroupItem>(UIOptionItemLayoutGroupItemCreateData(id));
}

void UIOptionItemLayoutGroup::refresh()
{
    // The cards live in the sub-lists and not in this group, so the work is passed on to them.
    for (const Ref<UILayoutGroup>& list : subLists())
        list->refresh();
}

void UIOptionItemLayoutGroup::refresh(eAbilityType type)
{
    if (const Ref<UILayoutGroup> list = subList(type))
        list->refresh();
}

void UIOptionItemLayoutGroup::Dispose(bool disposing)
{
    for (const Ref<UILayoutGroup>& list : subLists())
        list->Dispose(disposing);
}

Ref<UIOptionItemLayoutGroupItem> UIOptionItemLayoutGroup::getItemByTableId(eAbilityType type, int tableId) const
{
    // The ability chooses the one sub-list that is searched, so a correct id with the wrong
    // ability gives null.
    if (const Ref<UILayoutGroup> list = subList(type))
        for (const auto& item : list->items<UIOptionItemLayoutGroupItem>())
            if (item->tableId() == tableId)
                return item;
    return nullptr;
}

std::array<Ref<UILayoutGroup>, 4> UIOptionItemLayoutGroup::subLists() const
{
    // This has to name the same lists as `subList`. A fifth list needs a field, an entry here, a
    // larger array size and a case there; if it is left out here, it misses the check at creation,
    // the full refresh and the disposal.
    return {m_uiBaitGuardLayoutGroup, m_uiHideBaitLayoutGroup, m_uiHookLayoutGroup, m_uiSinkerLayoutGroup};
}

Ref<UILayoutGroup> UIOptionItemLayoutGroup::subList(eAbilityType type) const
{
    switch (type) {
    case eAbilityType::BaitGuard: return m_uiBaitGuardLayoutGroup;
    case eAbilityType::HideBait: return m_uiHideBaitLayoutGroup;
    // The names differ here: items of the BaitGrade ability go to the hook list.
    case eAbilityType::BaitGrade: return m_uiHookLayoutGroup;
    case eAbilityType::Sinker: return m_uiSinkerLayoutGroup;
    // Callers test for null, so other abilities are passed over without an error.
    default: return nullptr;
    }
}
