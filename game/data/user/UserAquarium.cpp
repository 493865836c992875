#include "game/data/user/UserAquarium.h"

#include "game/data/user/User.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"

namespace {

using Slot = UserAquarium::Slot;

constexpr TimeSpan OneSecond(TimeSpan::TicksPerSecond);

GameSchedulerManager& scheduler()
{
    return GameSchedulerManager::instance();
}

std::shared_ptr<ScheduleWork> incomeWork(int uid)
{
    return scheduler().GetScheduleWork(eScheduler::AquariumFishCollect, uid);
}

std::shared_ptr<ScheduleWork> lifetimeWork(int uid)
{
    return scheduler().GetScheduleWork(eScheduler::AquariumFishEnd, uid);
}

void removeWorks(int uid)
{
    scheduler().RemoveScheduleWork(eScheduler::AquariumFishCollect, uid);
    scheduler().RemoveScheduleWork(eScheduler::AquariumFishEnd, uid);
}

/// Pays the whole seconds that the fish's works have missed, and carries them on from now.
void catchUp(int uid, DateTime now)
{
    const auto income = incomeWork(uid);
    const auto lifetime = lifetimeWork(uid);
    if (income && lifetime) {
        income->SyncWork(std::min(lifetime->ReachTime(), now));
        // The start moves past what was paid, or the next catch-up would pay it again.
        income->SyncTime(income->StartTime() + OneSecond * income->CalcSyncWork(now));
    }
    scheduler().resumeWork(eScheduler::AquariumFishEnd, uid);
}

Slot* findSlot(UserAquarium::Slots& slots, auto matches)
{
    for (auto& [id, slot] : slots)
        if (matches(slot))
            return &slot;
    return nullptr;
}

int countSlots(const UserAquarium::Slots& slots, auto matches)
{
    return static_cast<int>(std::ranges::count_if(slots, [&](const auto& entry) { return matches(entry.second); }));
}

bool isFree(const Slot& slot)
{
    return slot.isAquired && slot.fishId == 0;
}

/// Cut toward zero. A hair is added first, so that a saved 1.23, which is really 1.2299..., stays 1.23.
float toHundredths(float value)
{
    return static_cast<float>(std::trunc(value * 100.0 + std::copysign(1e-3, value)) / 100);
}

std::optional<DateTime> parseTime(const TimeText& text)
{
    return DateTime::tryParse(text.value_or(""));
}

UserAquariumData::AquariumFishData recordOf(const Slot& slot, DateTime now)
{
    UserAquariumData::AquariumFishData fish{slot.fishId, "", "", {}};
    if (const auto& pos = slot.fishPos) {
        const Vec3 cut(toHundredths(pos->x), toHundredths(pos->y), toHundredths(pos->z));
        Console::trace("Save Aquarium Pos : ({0}, {1}, {2})", cut.x, cut.y, cut.z);
        fish.aquariumPos = cut;
    }
    if (const auto lifetime = lifetimeWork(slot.uid); lifetime && !lifetime->IsEnd()) {
        // A game that is closed while it is paused saves long after the fish was last paid.
        const auto income = incomeWork(slot.uid);
        const bool isBehind = income && income->CalcSyncWork(now) > 0;
        fish.fishEndStartSchedulerTime = lifetime->StartTime().toString();
        fish.fishCollectFinalSchedulerTime = (isBehind ? income->StartTime() : now).toString();
    }
    return fish;
}

} // namespace

std::int64_t UserAquarium::getSafeGold(int tableId) const
{
    const Aquarium* aquarium = m_aquariums.find(tableId);
    return aquarium ? aquarium->safeGold : 0;
}

int UserAquarium::getSlotCount(int tableId) const
{
    return countSlots(getSlots(tableId), [](const Slot& slot) { return slot.isAquired; });
}

int UserAquarium::getFishcount(int tableId) const
{
    return countSlots(getSlots(tableId), [](const Slot& slot) { return slot.fishId > 0; });
}

bool UserAquarium::canAddFish(int tableId, int count) const
{
    return countSlots(getSlots(tableId), isFree) >= count && m_aquariums.contains(tableId);
}

bool UserAquarium::isMaxSlot(int tableId) const
{
    return getSlotCount(tableId) == getSlots(tableId).size();
}

const UserAquarium::Slots& UserAquarium::getSlots(int tableId) const
{
    static const Slots none;
    if (const Aquarium* aquarium = m_aquariums.find(tableId))
        return aquarium->slots;
    Console::trace("Key not found");
    return none;
}

std::optional<DateTime> UserAquarium::getNotifyTime() const
{
    const int tableId = User::instance().userInfo().curAquariumId;
    const auto lifetimes = scheduler().GetScheduler(eScheduler::AquariumFishEnd);
    if (isFishEmpty(tableId) || !lifetimes || (lifetimes->GetScheduleWorkCount() == 0 && getSafeGold(tableId) <= 0))
        return {};
    return TimeHelper::nextTimeOfDay(GameTableManager::instance().getCommonIntValue(eCommon::AquariumGoldNotifyTime));
}

void UserAquarium::addFish(int tableId, int fishId)
{
    Aquarium* aquarium = m_aquariums.find(tableId);
    if (!aquarium)
        return;
    const DateTime now = TimeHelper::now();
    if (Slot* slot = findSlot(aquarium->slots, isFree); slot && tryRowOf<FishRow>(fishId)) {
        *slot = {.isAquired = true, .uid = m_uidPool.take(), .fishId = fishId};
        createSFishEndScheduler(*slot, now);
        createFishCollectScheduler(tableId, *slot, now);
        saveData();
    }
    // So that all fish pay in the same frame.
    scheduler().SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
}

void UserAquarium::removeFish(int tableId, int slotId)
{
    Aquarium* aquarium = m_aquariums.find(tableId);
    Slot* emptied = aquarium ? aquarium->slots.find(slotId) : nullptr;
    if (!emptied || emptied->fishId == 0)
        return;
    removeWorks(emptied->uid);
    m_uidPool.giveBack(emptied->uid);
    *emptied = {.isAquired = true};

    for (auto& [id, slot] : aquarium->slots) {
        if (slot.fishId > 0) {
            const Slot fish = std::exchange(slot, {.isAquired = true});
            *findSlot(aquarium->slots, isFree) = fish;
        }
    }
    saveData();
}

void UserAquarium::addSlot(int tableId)
{
    Aquarium* aquarium = m_aquariums.find(tableId);
    if (!aquarium)
        return;
    if (Slot* locked = findSlot(aquarium->slots, [](const Slot& slot) { return !slot.isAquired; }))
        locked->isAquired = true;
    saveData();
}

void UserAquarium::collectGold(int tableId)
{
    if (Aquarium* aquarium = m_aquariums.find(tableId)) {
        const std::int64_t gold = std::exchange(aquarium->safeGold, 0);
        saveData();
        User::instance().userCurrency().increaseGold(gold);
    }
}

void UserAquarium::reviveScheduler(int tableId)
{
    if (!m_aquariums.contains(tableId))
        return;
    const DateTime now = TimeHelper::now();
    for (const auto& [id, slot] : getSlots(tableId)) {
        if (slot.fishId == 0)
            continue;
        // Either work may have ended and still hold its key.
        removeWorks(slot.uid);
        createSFishEndScheduler(slot, now);
        createFishCollectScheduler(tableId, slot, now);
    }
    createFeedScheduler(tableId, now);
    scheduler().SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
    saveData();
}

void UserAquarium::increaseSafeGold(int tableId, std::int64_t gold)
{
    if (Aquarium* aquarium = m_aquariums.find(tableId))
        aquarium->safeGold = std::min(aquarium->safeGold, aquarium->maxSafeGold - gold) + gold;
}

void UserAquarium::setSlotFishPos(int tableId, int slotUID, Vec3 position)
{
    if (Aquarium* aquarium = m_aquariums.find(tableId); aquarium && slotUID > 0)
        if (Slot* found = findSlot(aquarium->slots, [&](const Slot& slot) { return slot.uid == slotUID; }))
            found->fishPos = position;
}

void UserAquarium::syncScheduler()
{
    const DateTime now = TimeHelper::now();
    for (const auto& [tableId, aquarium] : m_aquariums) {
        scheduler().resumeWork(eScheduler::AdsAquariumFeed, tableId);
        for (const auto& [id, slot] : aquarium.slots)
            catchUp(slot.uid, now);
    }
}

void UserAquarium::createFishCollectScheduler(int tableId, const Slot& slot, DateTime start)
{
    const auto pay = [this, tableId, uid = slot.uid, fishId = slot.fishId](int seconds) {
        if (lifetimeWork(uid)) {
            const std::int64_t gold = std::int64_t{seconds} * rowOf<FishRow>(fishId).collect;
            increaseSafeGold(tableId, gold);
            Console::trace("fishId : {0}, fishUID {1}, CollectGold : {2}", fishId, uid, gold);
        } else {
            scheduler().EndScheduleWork(eScheduler::AquariumFishCollect, uid);
            Console::trace("fishId : {0}, fishUID : {1} , CollectEnd", fishId, uid);
        }
    };
    scheduler().CreateScheduler(eScheduler::AquariumFishCollect, slot.uid, start, OneSecond, pay, true);
}

void UserAquarium::createSFishEndScheduler(const Slot& slot, DateTime start)
{
    const TimeSpan lifetime = TimeSpan::fromSeconds(rowOf<FishRow>(slot.fishId).collectTime);
    scheduler().CreateScheduler(eScheduler::AquariumFishEnd, slot.uid, start, lifetime, [slot](int) {
        Console::trace("fishId : {0}, fishUID : {1} , FishEnd", slot.fishId, slot.uid);
    });
}

void UserAquarium::createFeedScheduler(int tableId, DateTime start)
{
    const TimeSpan feedTime = TimeSpan::fromSeconds(rowOf<AquariumRow>(tableId).feedTime);
    scheduler().CreateScheduler(eScheduler::AdsAquariumFeed, tableId, start, feedTime);
}

void UserAquarium::setDefaults()
{
    m_uidPool.fill(PoolSize);
    for (const AquariumRow* row : tableOf<AquariumTable>().rows()) {
        Aquarium& aquarium = m_aquariums[row->id] = {row->id, row->maxSafeGold, 0, {}};
        for (int slotId : tableOf<AquariumSlotTable>().getIds())
            aquarium.slots[slotId].isAquired = row->containDefaultSlotId(slotId);
    }
}

void UserAquarium::load(const Data& data)
{
    m_uidPool.fill(PoolSize);
    for (auto& [tableId, aquarium] : m_aquariums) {
        scheduler().RemoveScheduleWork(eScheduler::AdsAquariumFeed, tableId);
        for (auto& [id, slot] : aquarium.slots)
            removeWorks(std::exchange(slot, {}).uid);
    }
    for (auto& [tableId, aquarium] : m_aquariums) {
        const auto saved = std::ranges::find(data.aquariumDatas, tableId, &UserAquariumData::AquariumData::tableId);
        if (saved != data.aquariumDatas.end())
            loadAquarium(aquarium, *saved);
    }
    syncScheduler();
}

void UserAquarium::loadAquarium(Aquarium& aquarium, const UserAquariumData::AquariumData& saved)
{
    aquarium.safeGold = saved.safeGold;
    Console::trace("SafeGold : {0}", aquarium.safeGold);
    if (const auto fedAt = parseTime(saved.feedSchedulerTime))
        createFeedScheduler(aquarium.tableId, *fedAt);
    for (auto& [id, slot] : aquarium.slots)
        slot.isAquired = id <= saved.slotCount;

    for (const auto& fish : saved.fishDatas) {
        Slot* slot = findSlot(aquarium.slots, isFree);
        if (!slot || !tryRowOf<FishRow>(fish.fishId))
            continue;
        *slot = {true, m_uidPool.take(), fish.fishId, fish.aquariumPos};
        if (const auto& pos = slot->fishPos)
            Console::trace("Load Aquarium Pos : ({0}, {1}, {2})", pos->x, pos->y, pos->z);

        const auto lifetimeStart = parseTime(fish.fishEndStartSchedulerTime);
        const auto owedFrom = parseTime(fish.fishCollectFinalSchedulerTime);
        if (lifetimeStart && owedFrom) {
            createSFishEndScheduler(*slot, *lifetimeStart);
            createFishCollectScheduler(aquarium.tableId, *slot, *owedFrom);
        }
    }
}

void UserAquarium::store(Data& data) const
{
    const DateTime now = TimeHelper::now();
    for (const auto& [tableId, aquarium] : m_aquariums) {
        auto& saved = data.aquariumDatas.emplace_back();
        saved.tableId = tableId;
        saved.slotCount = getSlotCount(tableId);
        saved.safeGold = aquarium.safeGold;
        const auto feed = scheduler().GetScheduleWork(eScheduler::AdsAquariumFeed, tableId);
        saved.feedSchedulerTime = feed ? feed->StartTime().toString() : "";
        for (const auto& [id, slot] : aquarium.slots)
            if (slot.fishId > 0)
                saved.fishDatas.push_back(recordOf(slot, now));
    }
}
