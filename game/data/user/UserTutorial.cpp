/*
 * Remembers for each tutorial row whether it is cleared. setDefaults lists the rows as not
 * cleared, and load then marks the cleared ones and whatever follows them in their chain.
 * Completing steps saves at once.
 */
#include "game/data/user/UserTutorial.h"

#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/resources/GameTableManager.h"

#include <set>

bool UserTutorial::isCompleted(int tableId) const
{
    const bool* isClear = m_tutorials.find(tableId);
    return isClear && *isClear;
}

bool UserTutorial::isAllCompleted() const
{
    return std::ranges::all_of(m_tutorials, [](const auto& step) { return step.second; });
}

void UserTutorial::complete(int tableId)
{
    // The check keeps the assignment below from adding an id that has no row, which would then be
    // stored.
    if (!m_tutorials.contains(tableId))
        return;
    m_tutorials[tableId] = true;
    if (isAllCompleted())
        FirebaseAnalytics::logEvent(eAnalyticsEvent::EventTutorialAllComplete);
    saveData();
}

void UserTutorial::completeAll()
{
    for (auto& [id, isClear] : m_tutorials)
        isClear = true;
    saveData();
}

void UserTutorial::setDefaults()
{
    for (int id : tableOf<TutorialTable>().getIds())
        m_tutorials[id] = false;
    m_isDoneReelTutorial = false;
}

void UserTutorial::load(const Data& data)
{
    m_isDoneReelTutorial = data.isDoneReelTutorial;
    // Only the head of a chain is ever started, so a chain that was left half-way counts as cleared.
    std::set<int> implied;
    for (const auto& saved : data.tutorialDatas) {
        if (!m_tutorials.contains(saved.tableId) || !(saved.isClear || implied.contains(saved.tableId)))
            continue;
        m_tutorials[saved.tableId] = true;
        const TutorialRow* row = tryRowOf<TutorialRow>(saved.tableId);
        // If 1 leads to 2 and 2 to 3, a cleared 1 implies all three. Implied steps are marked when
        // their own saved entries come up, so they must follow the head in the save. The failed
        // insert ends the walk at a step already seen, even if a chain loops.
        while (row && implied.insert(row->id).second)
            row = tryRowOf<TutorialRow>(row->nextId);
    }
}

void UserTutorial::store(Data& data) const
{
    data.isDoneReelTutorial = m_isDoneReelTutorial;
    for (const auto& [id, isClear] : m_tutorials)
        data.tutorialDatas.push_back({id, isClear});
}
