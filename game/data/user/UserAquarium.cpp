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

/// Up to the end of an earning period at most.
int wholeSecondsInto(const ScheduleWork& lifetime, DateTime time)
{
    return static_cast<int>(
        (std::clamp(time, lifetime.StartTime(), lifetime.ReachTime()) - lifetime.StartTime()).totalSeconds());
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

UserAquariumData::AquariumFishData recordOf(const Slot& slot)
{
    UserAquariumData::AquariumFishData fish{slot.fishId, "", "", {}};
    if (const auto& pos = slot.fishPos) {
        const Vec3 cut(toHundredths(pos->x), toHundredths(pos->y), toHundredths(pos->z));
        Console::trace("Save Aquarium Pos : ({0}, {1}, {2})", cut.x, cut.y, cut.z);
        fish.aquariumPos = cut;
    }
    if (const auto lifetime = lifetimeWork(slot.uid); lifetime && !lifetime->IsEnd()) {
        fish.fishEndStartSchedulerTime = lifetime->StartTime().toString();
        fish.fishCollectFinalSchedulerTime = (lifetime->StartTime() + OneSecond * slot.paidSeconds).toString();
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
        createSFishEndScheduler(tableId, *slot, now);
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
    Aquarium* aquarium = m_aquariums.find(tableId);
    if (!aquarium)
        return;
    const DateTime now = TimeHelper::now();
    for (auto& [id, slot] : aquarium->slots) {
        if (slot.fishId == 0)
            continue;
        // Either work may have ended and still hold its key.
        removeWorks(slot.uid);
        slot.paidSeconds = 0;
        createSFishEndScheduler(tableId, slot, now);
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
            catchUp(tableId, slot, now);
    }
}

void UserAquarium::pay(int tableId, int uid, int seconds)
{
    Slot* slot = findSlot(m_aquariums[tableId].slots, [uid](const Slot& held) { return held.uid == uid; });
    const auto lifetime = lifetimeWork(uid);
    if (!slot || !lifetime)
        return;
    const int owed = std::min(seconds, wholeSecondsInto(*lifetime, lifetime->ReachTime()) - slot->paidSeconds);
    if (owed <= 0)
        return;
    slot->paidSeconds += owed;
    const std::int64_t gold = std::int64_t{owed} * rowOf<FishRow>(slot->fishId).collect;
    increaseSafeGold(tableId, gold);
    Console::trace("fishId : {0}, fishUID {1}, CollectGold : {2}", slot->fishId, uid, gold);
}

// Pays the whole seconds that the fish's works have missed, and carries them on from now.
void UserAquarium::catchUp(int tableId, const Slot& slot, DateTime now)
{
    const auto income = incomeWork(slot.uid);
    const auto lifetime = lifetimeWork(slot.uid);
    if (income && lifetime) {
        pay(tableId, slot.uid, wholeSecondsInto(*lifetime, now) - slot.paidSeconds);
        income->SyncTime(lifetime->StartTime() + OneSecond * slot.paidSeconds);
    }
    scheduler().resumeWork(eScheduler::AquariumFishEnd, slot.uid);
}

void UserAquarium::createFishCollectScheduler(int tableId, const Slot& slot, DateTime start)
{
    const auto collect = [this, tableId, uid = slot.uid, fishId = slot.fishId](int seconds) {
        if (lifetimeWork(uid))
            return pay(tableId, uid, seconds);
        scheduler().EndScheduleWork(eScheduler::AquariumFishCollect, uid);
        Console::trace("fishId : {0}, fishUID : {1} , CollectEnd", fishId, uid);
    };
    scheduler().CreateScheduler(eScheduler::AquariumFishCollect, slot.uid, start, OneSecond, collect, true);
}

void UserAquarium::createSFishEndScheduler(int tableId, const Slot& slot, DateTime start)
{
    const TimeSpan lifetime = TimeSpan::fromSeconds(rowOf<FishRow>(slot.fishId).collectTime);
    scheduler().CreateScheduler(eScheduler::AquariumFishEnd, slot.uid, start, lifetime, [this, tableId, slot](int) {
        // Whatever is left: each re-basing of the income work has cost it a part of a second.
        pay(tableId, slot.uid, std::numeric_limits<int>::max());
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
    // An aquarium that the record lacks, such as one that a later version adds, keeps its own slots.
    for (auto& [tableId, aquarium] : m_aquariums) {
        scheduler().RemoveScheduleWork(eScheduler::AdsAquariumFeed, tableId);
        const AquariumRow& row = rowOf<AquariumRow>(tableId);
        for (auto& [id, slot] : aquarium.slots)
            removeWorks(std::exchange(slot, {.isAquired = row.containDefaultSlotId(id)}).uid);
    }
    std::vector<int> unplaced;
    for (auto& [tableId, aquarium] : m_aquariums) {
        const auto saved = std::ranges::find(data.aquariumDatas, tableId, &UserAquariumData::AquariumData::tableId);
        if (saved != data.aquariumDatas.end())
            loadAquarium(aquarium, *saved, unplaced);
    }
    syncScheduler();
    // The game never saves more fish than slots, but a record that does so costs no fish: those go back to the hold,
    // which refuses none, and both records say so at once.
    if (!unplaced.empty()) {
        log::warning(
            format("The saved aquarium held {0} fish more than its slots; they are back in the hold", unplaced.size()));
        User::instance().userCarry().addFish(unplaced);
        saveData();
    }
}

void UserAquarium::loadAquarium(Aquarium& aquarium, const UserAquariumData::AquariumData& saved,
                                std::vector<int>& unplaced)
{
    aquarium.safeGold = saved.safeGold;
    Console::trace("SafeGold : {0}", aquarium.safeGold);
    if (const auto fedAt = parseTime(saved.feedSchedulerTime))
        createFeedScheduler(aquarium.tableId, *fedAt);
    // The aquarium's own slots come with it, whatever the record says, and each further slot is priced by the count.
    const AquariumRow& row = rowOf<AquariumRow>(aquarium.tableId);
    for (auto& [id, slot] : aquarium.slots)
        slot.isAquired = id <= saved.slotCount || row.containDefaultSlotId(id);

    for (const auto& fish : saved.fishDatas) {
        if (!tryRowOf<FishRow>(fish.fishId))
            continue;
        Slot* slot = findSlot(aquarium.slots, isFree);
        if (!slot) {
            unplaced.push_back(fish.fishId);
            continue;
        }
        *slot = {true, m_uidPool.take(), fish.fishId, fish.aquariumPos};
        if (const auto& pos = slot->fishPos)
            Console::trace("Load Aquarium Pos : ({0}, {1}, {2})", pos->x, pos->y, pos->z);

        const auto lifetimeStart = parseTime(fish.fishEndStartSchedulerTime);
        const auto owedFrom = parseTime(fish.fishCollectFinalSchedulerTime);
        if (lifetimeStart && owedFrom) {
            createSFishEndScheduler(aquarium.tableId, *slot, *lifetimeStart);
            slot->paidSeconds = wholeSecondsInto(*lifetimeWork(slot->uid), *owedFrom);
            createFishCollectScheduler(aquarium.tableId, *slot, *owedFrom);
        }
    }
}

void UserAquarium::store(Data& data) const
{
    for (const auto& [tableId, aquarium] : m_aquariums) {
        auto& saved = data.aquariumDatas.emplace_back();
        saved.tableId = tableId;
        saved.slotCount = getSlotCount(tableId);
        saved.safeGold = aquarium.safeGold;
        const auto feed = scheduler().GetScheduleWork(eScheduler::AdsAquariumFeed, tableId);
        saved.feedSchedulerTime = feed ? feed->StartTime().toString() : "";
        for (const auto& [id, slot] : aquarium.slots)
            if (slot.fishId > 0)
                saved.fishDatas.push_back(recordOf(slot));
    }
}
