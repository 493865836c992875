/*
 * Notes the table id of a catch the first time it is seen. A repeat returns early, so the save and
 * the analytics event happen once per id.
 */
#include "game/data/user/UserCatalog.h"

#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/resources/GameTableManager.h"

bool UserCatalog::containFish(int fishId) const
{
    return std::ranges::find(m_fishIds, fishId) != m_fishIds.end();
}

void UserCatalog::addFish(int fishId)
{
    if (containFish(fishId))
        return;
    m_fishIds.push_back(fishId);
    saveData();
    FirebaseAnalytics::logEvent(eAnalyticsEvent::EventCatalogFish + toText(fishId));
}

int UserCatalog::maxFishCount() const
{
    return tableOf<FishTable>().activeRowFishCount();
}

int UserCatalog::maxDecoCount() const
{
    return tableOf<FishTable>().activeRowDecoCount();
}

int UserCatalog::countOf(eFishType type) const
{
    // An id whose row has become inactive stays in the book but is not counted, which keeps the
    // count comparable with the maximum over active rows.
    return static_cast<int>(std::ranges::count_if(m_fishIds, [&](int id) {
        const FishRow* row = tryRowOf<FishRow>(id);
        return row && row->active && row->fishType == type;
    }));
}

void UserCatalog::load(const Data& data)
{
    m_fishIds = data.fishIds;
    std::erase_if(m_fishIds, [](int id) { return !tryRowOf<FishRow>(id); });
}
