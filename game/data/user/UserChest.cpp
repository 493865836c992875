/*
 * Holds the unopened and opened chests under small uids lent by a pool. Picking up and loading
 * both go through `add`, which enforces the limit; removal returns the uid for reuse. Uids are not
 * saved, so a chest may have another one after loading.
 */
#include "game/data/user/UserChest.h"

#include "game/shell/resources/GameTableManager.h"

std::optional<UserChest::Chest> UserChest::getChest(int uid) const
{
    const Chest* chest = m_chests.find(uid);
    return chest ? std::optional(*chest) : std::nullopt;
}

bool UserChest::isOpened(int uid) const
{
    const Chest* chest = m_chests.find(uid);
    return chest && chest->isOpened;
}

int UserChest::acquireChest(int tableId, int itemId, int rewardCount)
{
    const int uid = add({.tableId = tableId, .itemId = itemId, .rewardCount = rewardCount});
    if (uid > 0) {
        Console::trace("Create Chest UID{0}", uid);
        saveData();
    }
    return uid;
}

void UserChest::setOpened(int uid, bool isOpen)
{
    if (Chest* chest = m_chests.find(uid)) {
        chest->isOpened = isOpen;
        saveData();
    }
}

void UserChest::removeChest(int uid)
{
    // The uid goes back only if a chest was really erased; otherwise the pool would hold it twice
    // and two chests could share it.
    if (!Console::assertThat(uid > 0) || !m_chests.erase(uid))
        return;
    Console::trace("Remove Chest UID{0}", uid);
    m_uidPool.giveBack(uid);
    saveData();
    chestRemoved.emit(uid);
}

int UserChest::add(Chest chest)
{
    // The limit is tested before a uid is taken, so a refused chest uses none up. An empty pool
    // also gives 0.
    chest.uid = m_chests.size() < m_maxChest ? m_uidPool.take() : 0;
    if (chest.uid > 0)
        m_chests[chest.uid] = chest;
    return chest.uid;
}

void UserChest::setDefaults()
{
    m_maxChest = GameTableManager::instance().getCommonIntValue(eCommon::MaxChest);
    m_uidPool.fill(PoolSize);
    m_chests.clear();
}

void UserChest::load(const Data& data)
{
    // Refills the pool and empties the map first, so the loaded chests are numbered from 1 again:
    // of three records with one dropped, the others get 1 and 2.
    setDefaults();
    for (const auto& saved : data.chestDatas)
        if (tryRowOf<ChestRow>(saved.tableId) && (saved.itemId == 0 || tryRowOf<OptionItemRow>(saved.itemId)))
            add({saved.tableId, 0, saved.itemId, saved.rewardCount, saved.isOpened});
}

void UserChest::store(Data& data) const
{
    for (const auto& [uid, chest] : m_chests)
        data.chestDatas.push_back({chest.tableId, chest.itemId, chest.rewardCount, chest.isOpened});
}
