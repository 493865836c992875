/*
 * Moves a piece of tackle along its table of upgrades, one row per level. An upgrade changes the
 * row, saves through the owning component and has the player's status recalculated.
 */
#include "game/data/user/UserGear.h"

#include "game/data/user/User.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/resources/GameTableManager.h"

int UserGearLevel::level() const
{
    return row().level;
}

int UserGearLevel::upgradePrice() const
{
    return row().upgradePrice;
}

bool UserGearLevel::isMaxLevel() const
{
    return m_tableId >= GameTableManager::instance().getRowCount(m_table);
}

bool UserGearLevel::canUpgrade() const
{
    return !isMaxLevel() && User::instance().userCurrency().canDecreaseGold(upgradePrice());
}

// Neither checks nor takes the gold: the caller asks canUpgrade and pays. At the end of the chain
// nothing happens.
void UserGearLevel::upgrade()
{
    if (row().nextId <= 0)
        return;
    // Comes first because the analytics level, the save and the recalculation all read the new
    // row.
    setTableId(row().nextId);
    FirebaseAnalytics::setUserPropertyUpgrade(m_analyticsName, level());
    m_component.saveData();
    User::instance().userStatus().calculate();
}

const GearRow& UserGearLevel::row() const
{
    const auto* found = GameTableManager::instance().getRow<GearRow>(m_table, m_tableId);
    if (!found)
        throw std::out_of_range("An upgrade chain has a gap");
    return *found;
}

void UserGearLevel::setTableId(int tableId)
{
    // With 10 rows, 12 becomes 10 and 0 becomes 1. The lower bound is applied last, so even an
    // empty table gives 1.
    m_tableId = std::max(std::min(tableId, GameTableManager::instance().getRowCount(m_table)), 1);
}

UserRod::UserRod() : UserGear(eAnalyticsUserPropertyName::UserUpgradeRod) {}

UserReel::UserReel() : UserGear(eAnalyticsUserPropertyName::UserUpgradeReel) {}

UserFishLine::UserFishLine() : UserGear(eAnalyticsUserPropertyName::UserUpgradeFishLine) {}
