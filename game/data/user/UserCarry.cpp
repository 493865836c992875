/*
 * Keeps the caught fish in catch order and saves after each change. Ids without a table row are
 * dropped on catch and on load alike, so getPrice can look rows up unchecked.
 */
#include "game/data/user/UserCarry.h"

#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"

int UserCarry::getPrice() const
{
    std::int64_t price = 0;
    for (const CarryItem& item : m_carries)
        price += rowOf<FishRow>(item->fishTableId).price;
    // The 64-bit sum is capped here, since a plain cast could turn a very large price negative.
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

void UserCarry::addFish(int tableId)
{
    if (tryRowOf<FishRow>(tableId))
        addFish(std::vector{tableId});
}

void UserCarry::addFish(const std::vector<int>& tableIds)
{
    for (const int id : tableIds)
        if (tryRowOf<FishRow>(id))
            m_carries.push_back(std::make_shared<Carry>(Carry{id}));
    saveData();
    post<MsgUIRefreshCarry>();
    post<MsgUIRefreshFishnetMarker>();
}

// Taken by value because the caller may pass an element of `carries`, which erasing shifts while
// it still compares. Pointers are compared, so another fish of the same kind stays.
void UserCarry::removeFish(CarryItem item)
{
    std::erase(m_carries, item);
    saveData();
    post<MsgUIRefreshFishnetMarker>();
}

void UserCarry::sellFish()
{
    m_carries.clear();
    saveData();
    post<MsgUIRefreshFishnetMarker>();
}

void UserCarry::load(const Data& data)
{
    m_carries.clear();
    for (int id : data.carryDatas)
        if (tryRowOf<FishRow>(id))
            m_carries.push_back(std::make_shared<Carry>(Carry{id}));
}

void UserCarry::store(Data& data) const
{
    for (const CarryItem& item : m_carries)
        data.carryDatas.push_back(item->fishTableId);
}
