/*
 * Runs two kinds of quest. A slot quest names a row and collects the fish marked so far; it is
 * done when as many are marked as the row asks for. A boss quest is a pair of flags, caught and
 * rewarded, which change only through advance once loaded. Both save on a change and post messages
 * for the interface to redraw.
 */
#include "game/data/user/UserQuest.h"

#include "game/data/user/User.h"
#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"

namespace {

// The new quest has no fish marked. Should even map 1 offer no row, the id is 0, which load takes
// as a reason to draw again.
UserQuest::Quest drawQuest(eQuestSlot slot)
{
    const auto& table = tableOf<QuestTable>();
    const QuestRow* row = table.getRandRowBySlotIdx(slot, User::instance().userMap().getAcquired());
    // A damaged map record can leave no map unlocked.
    if (!row)
        row = table.getRandRowBySlotIdx(slot, {1});
    return {row ? row->id : 0};
}

} // namespace

int UserQuest::getQuestId(eQuestSlot slot) const
{
    const Quest* quest = m_quests.find(slot);
    return quest ? quest->tableId : 0;
}

int UserQuest::getRemainCount(eQuestSlot slot) const
{
    const QuestRow* row = tryRowOf<QuestRow>(getQuestId(slot));
    // Counts the fish still missing: a row asking for 4, 7 and 9 with 7 marked gives 2.
    return row ? static_cast<int>(std::ranges::count_if(row->fishIds, [&](int id) { return !containFishId(slot, id); }))
               : 0;
}

bool UserQuest::isCompleted(eQuestSlot slot) const
{
    const QuestRow* row = tryRowOf<QuestRow>(getQuestId(slot));
    // Comparing sizes is enough because addFishId marks only fish that the row asks for, and none
    // twice. The slot's entry exists here, since a row was found through its id.
    return row && m_quests.find(slot)->completeFishIds.size() >= row->fishIds.size();
}

bool UserQuest::containFishId(eQuestSlot slot, int fishId) const
{
    const Quest* quest = m_quests.find(slot);
    return quest && std::ranges::count(quest->completeFishIds, fishId) > 0;
}

void UserQuest::addFishId(int fishId)
{
    for (auto& [slot, quest] : m_quests) {
        const QuestRow* row = tryRowOf<QuestRow>(quest.tableId);
        if (!row || !row->containFishId(fishId) || containFishId(slot, fishId))
            continue;
        quest.completeFishIds.push_back(fishId);
        saveData();
        if (isCompleted(eQuestSlot::Normal))
            FirebaseAnalytics::logEvent(eAnalyticsEvent::EventClearQuestNormal);
        else if (isCompleted(eQuestSlot::Hard))
            FirebaseAnalytics::logEvent(eAnalyticsEvent::EventClearQuestHard);
        post<MsgUIRefreshBookMarker>();
        post<MsgUIRefreshQuestMini>();
    }
}

void UserQuest::completeQuest(eQuestSlot slot)
{
    // The fish go through addFishId, so one that the other slot also asks for is marked there too.
    // Those already marked are skipped.
    if (const QuestRow* row = tryRowOf<QuestRow>(getQuestId(slot)))
        for (int fishId : row->fishIds)
            addFishId(fishId);
    post<MsgUIRefreshQuestMini>();
}

int UserQuest::refreshQuest(eQuestSlot slot)
{
    if (Quest* quest = m_quests.find(slot)) {
        *quest = drawQuest(slot);
        saveData();
        post<MsgUIRefreshQuestMini>();
    }
    return getQuestId(slot);
}

void UserQuest::setDefaults()
{
    // The slots start with id 0 and no draw; load and loadNothing look for these keys and put the
    // real quests in.
    m_quests[eQuestSlot::Normal] = {};
    m_quests[eQuestSlot::Hard] = {};
}

void UserQuest::load(const Data& data)
{
    for (const auto& saved : data.quests)
        if (Quest* quest = m_quests.find(saved.questSlot))
            *quest = {saved.tableId, saved.completeFishIds};

    bool hasDrawn = false;
    for (auto& [slot, quest] : m_quests) {
        // This catches a slot that the save did not mention, still at id 0, as well as a saved id
        // whose row no longer exists.
        if (!tryRowOf<QuestRow>(quest.tableId)) {
            quest = drawQuest(slot);
            hasDrawn = true;
        }
    }
    // Without this save a drawn quest could differ at the next start.
    if (hasDrawn)
        saveData();
}

void UserQuest::loadNothing()
{
    // The Normal slot begins with the fixed row 1, while the Hard slot is drawn at random.
    for (auto& [slot, quest] : m_quests)
        quest = slot == eQuestSlot::Normal ? Quest{1} : drawQuest(slot);
    saveData();
}

void UserQuest::store(Data& data) const
{
    for (const auto& [slot, quest] : m_quests)
        data.quests.push_back({quest.tableId, slot, quest.completeFishIds});
}

bool UserBossQuest::isHunted(int tableId) const
{
    const BossQuest* quest = m_bossQuests.find(tableId);
    return quest && quest->isHunted;
}

bool UserBossQuest::isRewarded(int tableId) const
{
    const BossQuest* quest = m_bossQuests.find(tableId);
    return quest && quest->isRewarded;
}

bool UserBossQuest::isHunted() const
{
    // A boss counts only while its reward is untaken: once every caught boss is rewarded, this is
    // false again, although isHunted with an id stays true.
    return std::ranges::any_of(m_bossQuests,
                               [](const auto& entry) { return entry.second.isHunted && !entry.second.isRewarded; });
}

void UserBossQuest::setHuntedByFish(int fishId)
{
    if (const BossQuestRow* row = tableOf<BossQuestTable>().getRowByFish(fishId))
        setHunted(row->id);
}

void UserBossQuest::setHunted(int tableId)
{
    // The rewarded flag is carried over, so catching a rewarded boss again does not reopen its
    // reward. The state is then unchanged and advance returns without saving.
    advance(tableId, {.isHunted = true, .isRewarded = isRewarded(tableId)});
}

void UserBossQuest::setRewarded(int tableId)
{
    advance(tableId, {.isHunted = true, .isRewarded = true});
}

void UserBossQuest::advance(int tableId, BossQuest state)
{
    BossQuest* quest = m_bossQuests.find(tableId);
    if (!quest || *quest == state)
        return;
    *quest = state;
    saveData();
    post<MsgUIRefreshBookMarker>();
}

void UserBossQuest::setDefaults()
{
    for (int id : tableOf<BossQuestTable>().getIds())
        m_bossQuests[id] = {};
}

void UserBossQuest::load(const Data& data)
{
    // store leaves out bosses with neither flag set, so every entry must be blank before the saved
    // ones are laid over it.
    setDefaults();
    for (const auto& saved : data.bossQuestDatas)
        if (BossQuest* quest = m_bossQuests.find(saved.tableId))
            *quest = {saved.isHunted, saved.isRewarded};
}

void UserBossQuest::store(Data& data) const
{
    for (const auto& [id, quest] : m_bossQuests)
        if (quest.isHunted || quest.isRewarded)
            data.bossQuestDatas.push_back({id, quest.isHunted, quest.isRewarded});
}
