/*
 * Keeps the player's switches and milestones in one record that is loaded and saved whole. The
 * music and sound switches are also passed to the sound manager, both when set and after loading,
 * so that it follows the record. The other switches are just stored for whoever asks.
 */
#include "game/data/user/UserInfo.h"

#include "game/shell/analytics/FirebaseAnalytics.h"
#include "game/shell/social/GameSocialManager.h"
#include "game/shell/sound/SoundManager.h"

void UserInfo::setActiveBgm(bool active)
{
    m_saved.isActiveBgm = active;
    SoundManager::instance().setActiveBgm(active);
    saveData();
}

void UserInfo::setActiveSE(bool active)
{
    m_saved.isActiveSE = active;
    SoundManager::instance().setActiveSE(active);
    saveData();
}

void UserInfo::setActiveVibration(bool active)
{
    m_saved.isActiveVibration = active;
    saveData();
}

void UserInfo::setAskReview(bool asked)
{
    m_saved.isAskReview = asked;
    saveData();
}

void UserInfo::setNoAds(bool noAds)
{
    m_saved.isNoAds = noAds;
    saveData();
}

void UserInfo::setShowCartoon(bool shown)
{
    m_saved.isShowCartoon = shown;
    saveData();
}

void UserInfo::addCaughtFishCount()
{
    // At the largest value the count stays put, as one more would overflow; nothing is sent or
    // saved then.
    if (m_saved.caughtFishCount == std::numeric_limits<std::int64_t>::max())
        return;
    ++m_saved.caughtFishCount;
    // The leaderboard gets the running total and not the single catch, so the count is raised
    // first.
    GameSocialManager::instance().setLeaderboard(m_saved.caughtFishCount);
    FirebaseAnalytics::setUserPropertyCaughtFish(m_saved.caughtFishCount);
    saveData();
}

void UserInfo::load(const Data& data)
{
    m_saved = data;
    SoundManager::instance().setActiveBgm(data.isActiveBgm);
    SoundManager::instance().setActiveSE(data.isActiveSE);
}
