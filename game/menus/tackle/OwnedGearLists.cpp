/*
 * Builds the boat and crew cards and carries out their purchases and equips. Each list adds a card
 * for each entry of its UserOwned, and the card keeps the table id and reads the rest anew at each
 * `refresh`. The shared base settles the locked, owned and equipped looks and reaches the subclass
 * through `owned`, `kindName` and `showRow`. Buying and equipping change the user's data but do
 * not redraw the card themselves; that takes a later `refresh` or `refreshData`.
 */
#include "game/menus/tackle/OwnedGearLists.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/CommonTables.h"
#include "game/data/tables/GearTables.h"
#include "game/data/user/User.h"
#include "game/menus/shop/Payments.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/shell/windows/GameUIManager.h"

namespace {

void addCards(UILayoutGroup& list, const UserOwned& owned)
{
    // Being listed is not the same as being owned: `refresh` asks `isAcquired` separately, so gear
    // still to be bought gets a card too.
    for (const auto& [id, entry] : owned.entries())
        list.addItem<UIOwnedGearItem>(UIOwnedGearItemCreateData(id));
}

void showFigure(const Ref<Label>& caption, eString name, Label& count, Image& gauge, float value, eCommon best)
{
    TextExtension::setText(caption, StringHelper::get(name, ""));
    count.setText(std::to_string(static_cast<int>(value)));
    // The gauge uses the full value while the count above drops its fraction: 7.9 against a best
    // of 10 reads "7" and fills 0.79 of the gauge. The best is a divisor, so the common table must
    // not hold 0 for it.
    gauge.setFillAmount(value / GameTableManager::instance().getCommonFloatValue(best));
}

} // namespace

void UIOwnedGearItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("textName", m_textName);
    fields("textPrice", m_textPrice);
    fields("btnEquip", m_btnEquip);
    fields("btnBuy", m_btnBuy);
    fields("imgIcon", m_imgIcon);
    fields("equippedPanel", m_equippedPanel);
    fields("defaultBg", m_defaultBg);
    fields("objLockImage", m_objLockImage);
    fields("colorIconLock", m_colorIconLock);
    fields("imgValueBg", m_imgValueBg);
    fields("colorEquippedValueBg", m_colorEquippedValueBg);
    fields("colorUnequippedValueBg", m_colorUnequippedValueBg);
    fields.handler("onEquip", [this] { onEquip(); });
    fields.handler("onBuy", [this] { onBuy(); });
}

void UIOwnedGearItem::whenCreated()
{
    Console::assertThat(m_textName && m_textPrice && m_btnEquip && m_btnBuy && m_imgIcon);
    Console::assertThat(m_equippedPanel && m_defaultBg && m_objLockImage && m_imgValueBg);
}

void UIOwnedGearItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    refreshData(createData);
}

void UIOwnedGearItem::refreshData(const UILayoutGroupItemCreateData& createData)
{
    // The cast is to a reference, so create data of another type throws std::bad_cast. The boat
    // and crew names are aliases of one struct, so the cast cannot tell them apart.
    m_tableId = dynamic_cast<const UIOwnedGearItemCreateData&>(createData).tableId;
    refresh();
}

void UIOwnedGearItem::refresh()
{
    // This must come before `price`, which dereferences the entry without a check. An unknown id
    // is logged and the card keeps its previous look.
    if (!owned().entries().contains(m_tableId))
        return Console::error("Unmatched table Id : {0}", m_tableId);
    showRow();
    m_textPrice->setText(ExtensionHelper::intComma(price()));

    const bool isOwned = owned().isAcquired(m_tableId);
    // The equipped id counts only for owned gear, so the three states exclude one another. Locked
    // gear shows the lock and the buy button, owned gear shows the equip button, and equipped gear
    // shows neither button.
    const bool isEquipped = isOwned && owned().equipId() == m_tableId;
    m_imgIcon->setColor(isOwned ? Color{1, 1, 1, 1} : m_colorIconLock);
    m_objLockImage->setActive(!isOwned);
    m_btnBuy->object().setActive(!isOwned);
    m_btnEquip->object().setActive(isOwned && !isEquipped);
    m_defaultBg->setActive(!isEquipped);
    m_equippedPanel->setActive(isEquipped);
    m_imgValueBg->setColor(isEquipped ? m_colorEquippedValueBg : m_colorUnequippedValueBg);
}

void UIOwnedGearItem::showIdentity(std::string name, const std::string& spriteName)
{
    TextExtension::setText(m_textName, std::move(name));
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(spriteName));
    // The size comes from the sprite, so this has to follow `setSprite`.
    m_imgIcon->setNativeSize();
}

int UIOwnedGearItem::price() const
{
    // Needs an id that is among the entries; both callers test that first.
    return owned().entries().find(m_tableId)->price;
}

void UIOwnedGearItem::onEquip()
{
    owned().equip(m_tableId);
}

void UIOwnedGearItem::onBuy()
{
    // The order matters: the id is tested before `price` looks it up, and gold is asked for last.
    // If the spending is refused, nothing is acquired and no toast appears.
    if (!owned().entries().contains(m_tableId) || !trySpendGold(price()))
        return;
    owned().acquire(m_tableId);
    gameUI().openToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(kindName())));
}

void UIBoatLayoutGroupItem::describe(Fields& fields)
{
    UIOwnedGearItem::describe(fields);
    fields("textCarry", m_textCarry);
    fields("textSpeed", m_textSpeed);
    fields("textMove", m_textMove);
    fields("textCarryCount", m_textCarryCount);
    fields("textSpeedCount", m_textSpeedCount);
    fields("textMoveCount", m_textMoveCount);
    fields("imgCarryGauge", m_imgCarryGauge);
    fields("imgSpeedGauge", m_imgSpeedGauge);
    fields("imgMoveGauge", m_imgMoveGauge);
}

void UIBoatLayoutGroupItem::whenCreated()
{
    UIOwnedGearItem::whenCreated();
    Console::assertThat(m_textCarry && m_textCarryCount && m_imgCarryGauge);
    Console::assertThat(m_textSpeed && m_textSpeedCount && m_imgSpeedGauge);
    Console::assertThat(m_textMove && m_textMoveCount && m_imgMoveGauge);
}

UserOwned& UIBoatLayoutGroupItem::owned() const
{
    return User::instance().userBoat();
}

void UIBoatLayoutGroupItem::showRow()
{
    const BoatRow& row = rowOf<BoatRow>(tableId());
    // The carry figure is also handed to the name lookup, as an argument for the text.
    showIdentity(StringHelper::get(row.nameId, row.carry), row.spriteName);
    showFigure(m_textCarry, eString::Carry, *m_textCarryCount, *m_imgCarryGauge, static_cast<float>(row.carry),
               eCommon::BoatMaxCarry);
    showFigure(m_textSpeed, eString::Speed, *m_textSpeedCount, *m_imgSpeedGauge, row.speed, eCommon::BoatMaxSpeed);
    showFigure(m_textMove, eString::Move, *m_textMoveCount, *m_imgMoveGauge, row.move, eCommon::BoatMaxMove);
}

void UIBoatLayoutGroupItem::onEquip()
{
    // A single fish is enough to block the change: the toast is shown and the base `onEquip` is
    // not reached.
    if (User::instance().userCarry().count() > 0)
        gameUI().openToastWindow(StringHelper::get(eString::MsgFishnetHasFish));
    else
        UIOwnedGearItem::onEquip();
}

void UICrewLayoutGroupItem::describe(Fields& fields)
{
    UIOwnedGearItem::describe(fields);
    fields("textRate", m_textRate);
}

void UICrewLayoutGroupItem::whenCreated()
{
    UIOwnedGearItem::whenCreated();
    Console::assertThat(m_textRate);
}

UserOwned& UICrewLayoutGroupItem::owned() const
{
    return User::instance().userCrew();
}

void UICrewLayoutGroupItem::showRow()
{
    const CrewRow& row = rowOf<CrewRow>(tableId());
    showIdentity(StringHelper::get(row.nameId), row.spriteName);
    // The rate is a fraction: 0.15 is passed to the text as 15. At 0 the label is emptied rather
    // than left alone, since `refreshData` can turn a card that showed a bonus into one without.
    const bool hasBonus = row.goldBonusRate > 0;
    TextExtension::setText(
        m_textRate, hasBonus ? StringHelper::get(eString::GoldRate, NumberText::decimal(row.goldBonusRate * 100)) : "");
    // The base `refresh` sets only this image's colour afterwards, so the visibility chosen here
    // stands.
    m_imgValueBg->object().setActive(hasBonus);
}

void UIBoatLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    addCards(*this, User::instance().userBoat());
}

void UICrewLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    addCards(*this, User::instance().userCrew());
}
