/*
 * Registers the Google platform and answers sign-in questions by asking each platform on the
 * active list.
 */
#include "game/shell/social/GameSocialManager.h"

void GameSocialManager::initActivePlatforms()
{
    // Meant to run once, as a second call would list the platform twice.
    m_activePlatforms.push_back(ePlatform::Google);
    createPlatform<GameSocialGoogle>(nullptr);
}

std::vector<GameSocialManager::ePlatform> GameSocialManager::getLoggedInPlatforms() const
{
    std::vector<ePlatform> platforms = m_activePlatforms;
    // Filtering a copy keeps the order, which isAllLoggedIn relies on when it compares the lists.
    std::erase_if(platforms, [this](ePlatform type) { return !isLoggedIn(type); });
    return platforms;
}

bool GameSocialManager::isLogining() const
{
    return std::ranges::any_of(m_activePlatforms, [this](ePlatform type) { return isLogining(type); });
}

bool GameSocialManager::isLogining(ePlatform type) const
{
    if (const auto apple = getPlatform<GameSocialApple>(type))
        return apple->isLogining();
    const auto platform = getPlatform<GameSocialGoogle>(type);
    return platform && platform->isLogining();
}
