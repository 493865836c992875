/*
 * Counts catches towards special summons and confirmed friends towards a friend summon. In the
 * first class a catch raises each matching counter, a full counter puts its fish in a queue that
 * is emptied one fish at a time, and summon sets the counter back to 0. Only the counters are
 * saved, not the queue. The second class works on data handed to it through setData.
 */
#include "game/data/user/UserSummon.h"

#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/world/field/SummonManager.h"

namespace {

bool isReady(const UserSummon::Summon& summon)
{
    return summon.conditionCount >= summon.maxConditionCount;
}

} // namespace

UserSummon::Progress UserSummon::getConditionCount(int normalSummonId) const
{
    const Summon* summon = m_summons.find(normalSummonId);
    return summon ? Progress{summon->conditionCount, summon->maxConditionCount} : Progress{};
}

bool UserSummon::canSummon() const
{
    return std::ranges::any_of(m_summons.values(), isReady);
}

void UserSummon::setConditionCount(int conditionFishId)
{
    const int onField = SummonManager::instance().curSummonedId();
    for (auto& [id, summon] : m_summons) {
        // A full counter is skipped, so it never passes its maximum and its fish is queued once
        // per round. With a maximum of 3, the third catch queues the fish and a fourth changes
        // nothing until summon resets the count.
        if (summon.conditionFishId != conditionFishId || isReady(summon) || summon.summonId == onField)
            continue;
        ++summon.conditionCount;
        if (isReady(summon))
            m_completeQueue.push_back(summon.fishId);
        saveData();
    }
}

int UserSummon::dequeueCompleteFish()
{
    if (m_completeQueue.empty())
        return 0;
    const int fishId = m_completeQueue.front();
    m_completeQueue.pop_front();
    return fishId;
}

void UserSummon::summon(int normalSummonId)
{
    if (Summon* summon = m_summons.find(normalSummonId)) {
        summon->conditionCount = 0;
        saveData();
    }
}

void UserSummon::setDefaults()
{
    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().rows()) {
        // The fish to appear is found through the linked summon row, while the fish to catch comes
        // from this row.
        m_summons[row->id] = {
            .summonId = row->summonLinkId,
            .fishId = rowOf<SummonRow>(row->summonLinkId).fishLinkId,
            .conditionFishId = row->conditionFishLinkId,
            .maxConditionCount = row->maxConditionCount,
        };
    }
}

void UserSummon::load(const Data& data)
{
    setDefaults();
    // The maximum comes from the table, so a saved 9 with a maximum of 5 loads as 5, and -2 as 0.
    // A counter that loads full is not queued, but canSummon still sees it.
    for (const auto& saved : data.summonDatas)
        if (Summon* summon = m_summons.find(saved.tableId))
            summon->conditionCount = std::max(std::min(saved.conditionCount, summon->maxConditionCount), 0);
}

void UserSummon::store(Data& data) const
{
    for (const auto& [id, summon] : m_summons)
        data.summonDatas.push_back({id, summon.conditionCount});
}

bool UserFriendSummon::isConfirm(KLib::eSocialPlatform platform, const std::string& id) const
{
    return std::ranges::any_of(m_data.friendDatas, [&](const auto& known) {
        return known.platform == platform && known.id == id && known.isConfirm;
    });
}

void UserFriendSummon::confirm(KLib::eSocialPlatform platform, const std::string& id)
{
    for (auto& known : m_data.friendDatas) {
        if (known.platform == platform && known.id == id) {
            known.isConfirm = true;
            // Each call counts, so ask isConfirm first. An unknown friend adds nothing.
            ++m_data.confirmCount;
        }
    }
}

bool UserFriendSummon::canSummon() const
{
    return m_data.confirmCount >= GameTableManager::instance().getCommonIntValue(eCommon::FriendSummonConditionCount);
}

void UserFriendSummon::updateCheckConfirmReset()
{
    const DateTime now = TimeHelper::now();
    // The daily boundary is midnight plus a number of minutes from the table.
    const DateTime today =
        now.date().addMinutes(GameTableManager::instance().getCommonIntValue(eCommon::DailyReserveTime));
    const auto resetTime = DateTime::tryParse(m_data.confirmResetTime);
    if (!resetTime) {
        // Without a readable time, yesterday's boundary is stored. If the boundary is 09:00 and
        // this runs on Tuesday at 08:00, Monday 09:00 is kept, and the first call from Tuesday
        // 09:00 on resets the friends.
        m_data.confirmResetTime = today.addDays(-1).toString();
    } else if ((now - *resetTime).days() >= 1) {
        m_data.confirmResetTime = today.toString();
        // confirmCount is left alone, so progress towards the summon carries over from day to day.
        for (auto& known : m_data.friendDatas)
            known.isConfirm = false;
    }
}
