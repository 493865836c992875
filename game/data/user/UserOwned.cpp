/*
 * Keeps one ownership model for boats and crews: a map from row id to price and acquired flag,
 * plus the id in use. fill builds the map from a table, loadOwned lays a save over it, and
 * storeOwned writes back only the acquired ids. The subclasses change that state and save it
 * before they post messages. Acquiring takes no gold here; canAcquires only tells whether the gold
 * would cover something.
 */
#include "game/data/user/UserOwned.h"

#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"

bool UserOwned::isAcquired(int tableId) const
{
    const Entry* entry = m_entries.find(tableId);
    return entry && entry->isAcquired;
}

bool UserOwned::canAcquires() const
{
    return std::ranges::any_of(m_entries.values(), [](const Entry& entry) {
        return !entry.isAcquired && User::instance().userCurrency().canDecreaseGold(entry.price);
    });
}

void UserOwned::resetData()
{
    // Row 1 is cleared too and the id in use stays as it was, which is why loadOwned sets that id
    // itself afterwards.
    for (auto& [id, entry] : m_entries)
        entry.isAcquired = false;
}

template <class Table>
void UserOwned::fill()
{
    for (const auto* row : tableOf<Table>().rows())
        m_entries[row->id] = {row->price, row->id == 1};
    m_equipId = 1;
}

bool UserOwned::markAcquired(int tableId)
{
    Entry* entry = m_entries.find(tableId);
    if (entry)
        entry->isAcquired = true;
    return entry != nullptr;
}

template <class Saved>
void UserOwned::loadOwned(const std::vector<Saved>& acquired, int equipId)
{
    resetData();
    for (const Saved& saved : acquired)
        markAcquired(saved.tableId);
    // A saved id that is not owned falls back to 1: with 1 and 3 acquired and 5 equipped, 1 is
    // used.
    m_equipId = isAcquired(equipId) ? equipId : 1;
}

template <class Saved>
void UserOwned::storeOwned(std::vector<Saved>& acquired, int& equipId) const
{
    equipId = m_equipId;
    for (const auto& [id, entry] : m_entries)
        if (entry.isAcquired)
            acquired.push_back({id});
}

void UserBoat::acquire(int tableId)
{
    if (!markAcquired(tableId))
        return;
    saveData();
    post<MsgUIRefreshBoat>();
    User::instance().userStatus().calculate();
}

void UserBoat::equip(int tableId)
{
    // This checks only that the row exists. Whether the boat is owned is for the caller to check
    // with isAcquired.
    if (!entries().contains(tableId))
        return;
    m_equipId = tableId;
    saveData();
    // The status reads the equipped boat's row, so this comes after the id changes and before the
    // messages, whose receivers then find the new speed, move and carry values.
    User::instance().userStatus().calculate();
    User::instance().userInfo().canAddtionalMove = false;
    post<MsgUIRefreshBoat>();
    post<MsgRefreshMoveEnd>();
    post<MsgUIRefreshCarry>();
    post<MsgChangeBoat>();
}

void UserBoat::setDefaults()
{
    fill<BoatTable>();
}

void UserBoat::load(const Data& data)
{
    loadOwned(data.boatDatas, data.equipId);
}

void UserBoat::store(Data& data) const
{
    storeOwned(data.boatDatas, data.equipId);
}

void UserCrew::acquire(int tableId)
{
    if (!markAcquired(tableId))
        return;
    saveData();
    post<MsgUIRefreshCrew>();
    User::instance().userStatus().calculate();
}

void UserCrew::equip(int tableId)
{
    if (!entries().contains(tableId))
        return;
    m_equipId = tableId;
    saveData();
    post<MsgUIRefreshCrew>();
    post<MsgChangeCrew>();
    User::instance().userStatus().calculate();
}

void UserCrew::setDefaults()
{
    fill<CrewTable>();
}

void UserCrew::load(const Data& data)
{
    loadOwned(data.crewDatas, data.m_equipId);
}

void UserCrew::store(Data& data) const
{
    storeOwned(data.crewDatas, data.m_equipId);
}
