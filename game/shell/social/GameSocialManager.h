#pragma once

#include "game/shell/social/GameSocialPlatforms.h"
#include "klib/platform/social/SocialManager.h"

/// The game's social platforms, of which there is one. Nobody is signed in until a cloud save or load asks for it.
class GameSocialManager : public KLib::SocialManager<GameSocialManager> {
public:
    void initialize() { initActivePlatforms(); }
    /// Null before `initialize`.
    Ref<GameSocialGoogle> google() const { return getPlatform<GameSocialGoogle>(ePlatform::Google); }

    std::vector<ePlatform> getLoggedInPlatforms() const;
    int getLoggedInCount() const { return static_cast<int>(getLoggedInPlatforms().size()); }
    bool isAllLoggedIn() const { return getLoggedInPlatforms() == m_activePlatforms; }
    bool isLogining() const;
    bool isLogining(ePlatform type) const;

    // The game calls these where scores would be reported and shown. It has no leaderboard or achievements, so they
    // do nothing.
    void setLeaderboard(std::int64_t /*caughtFishCount*/) {}
    void setAchievementCaughtFishCount() {}
    void setAchievementCaughtFish(int /*fishId*/) {}
    void showLeaderboardUI() {}
    void showAchievementsUI() {}

private:
    void initActivePlatforms();

    std::vector<ePlatform> m_activePlatforms;
};
