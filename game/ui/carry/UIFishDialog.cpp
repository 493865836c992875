/*
 * Fills a dialog about a single fish from its table row, and provides the crew bonus helpers that
 * the hold window uses as well.
 */
#include "game/ui/carry/UIFishDialog.h"

#include "game/data/tables/FishTable.h"
#include "game/data/tables/GearTables.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

float crewGoldBonusRate()
{
    // A fraction of the price: 0.25 adds a quarter.
    return rowOf<CrewRow>(User::instance().userCrew().equipId()).goldBonusRate;
}

// Drops fractions and gives empty text for no bonus: at a rate of 0.25, a price of 10 gives "+2",
// but 3 gives 0.75, cut to 0.
std::string crewBonusText(int price)
{
    const auto bonus = static_cast<std::int64_t>(crewGoldBonusRate() * static_cast<float>(price));
    return bonus > 0 ? format("+{0}", ExtensionHelper::longComma(bonus)) : std::string();
}

void UIFishDialog::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("fishLayoutGroupItem", m_fishLayoutGroupItem);
    fields("textName", m_textName);
    fields("textPrice", m_textPrice);
    fields("textBonusPrice", m_textBonusPrice);
}

void UIFishDialog::whenCreated()
{
    UIGameWindow::whenCreated();
    // The bonus label is left out because a dialog may lack it; showFish tests it before use.
    Console::assertThat(m_fishLayoutGroupItem && m_textName && m_textPrice);
}

bool UIFishDialog::showFish(int tableId)
{
    m_tableId = tableId;
    // A rejected id is still stored in m_tableId, but the labels and the item stay as they were.
    if (tableId <= 0) {
        Console::error("Unmatched table Id : {0}", tableId);
        return false;
    }
    const FishRow& row = rowOf<FishRow>(tableId);
    m_textName->setText(StringHelper::get(row.nameId));
    m_textPrice->setText(ExtensionHelper::intComma(row.price));
    if (m_textBonusPrice)
        m_textBonusPrice->setText(crewBonusText(row.price));
    m_fishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(tableId));
    return true;
}
