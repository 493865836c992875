#include "klib/platform/social/SocialPlatforms.h"

#include "engine/core/Random.h"
#include "klib/core/Console.h"
#include "services/GameServices.h"

namespace KLib {

using services::gameServices;

bool SocialGoogleApple::isLoggedIn() const
{
    return gameServices().isSignedIn();
}

void SocialGoogleApple::login(LoginCallback callback)
{
    Console::trace("Social Authenticate");
    gameServices().signIn([self = Ref(this), callback](bool success, const std::string& error) {
        if (self)
            self->finishLogin(success, error, callback);
    });
}

void SocialGoogleApple::finishLogin(bool success, const std::string& error, const LoginCallback& callback)
{
    Console::trace("Social Authenticate success {0}", success);
    if (!success) {
        setNotLoginPlatformUser();
        return invokeIfSet(callback, false, error);
    }
    setPlatformUser();
    downloadProfilePhoto(user(), object(), [callback](const SocialUserPtr&, int curCount, int, float) {
        if (curCount != 0)
            invokeIfSet(callback, true, "");
    });
}

void SocialGoogleApple::setPlatformUser()
{
    const services::PlayerProfile player = gameServices().player();
    setUser(std::make_shared<SocialUser>(type(), player.id, player.name, getUserImageUrl(), false));
}

void SocialGoogleApple::setNotLoginPlatformUser()
{
    const int id = Random::shared().range(10'000'000, 100'000'000);
    setUser(std::make_shared<SocialUser>(type(), toText(id), "Guest", "", false));
}

void SocialGoogleApple::getFriends(int, ResultCallback callback)
{
    gameServices().loadFriends([self = Ref(this), callback](bool success, const auto& profiles) {
        if (self && success) {
            std::vector<SocialUserPtr> friends;
            std::vector<std::string> names;
            for (const services::PlayerProfile& profile : profiles) {
                friends.push_back(std::make_shared<SocialUser>(self->type(), profile.id, profile.name, "", false));
                friends.back()->setProfilePhotoTexture2D(Picture::decode(profile.image));
                names.push_back(profile.name);
            }
            self->setFriends(std::move(friends), std::move(names));
        }
        invokeIfSet(callback, success);
    });
}

void SocialGoogleApple::downloadFriendProfilePhotos(Ref<Tracked>, int, PhotoCallback callback)
{
    invokeIfSet(callback, nullptr, 1, 1, 1.f);
}

void SocialGoogleApple::setAchievement(const std::string& achievementId, double progress, ResultCallback callback)
{
    gameServices().reportAchievement(achievementId, progress, std::move(callback));
}

void SocialGoogleApple::setLeaderboard(std::int64_t score, const std::string& board, ResultCallback callback)
{
    gameServices().reportScore(board, score, std::move(callback));
}

void SocialGoogleApple::showLeaderboardUI()
{
    gameServices().showLeaderboard();
}

void SocialGoogleApple::showAchievementsUI()
{
    gameServices().showAchievements();
}

void SocialFaceBook::login(LoginCallback callback)
{
    SocialPlatform::login(std::move(callback));
    Console::assertThat(m_loginCallback);
}

void SocialFaceBook::initCompleteCallback()
{
    Console::debug("FaceBook OnInitComplete() status : {0}, LastResponse {1}, logMessage {2}",
                   "Success - Check log for details", "Success Response: OnInitComplete Called\n",
                   format("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'", isLoggedIn(), isInitialized()));
    invokeIfSet(m_initCallback, isInitialized(), isLoggedIn());
}

void SocialFaceBook::hideEngineCallback(bool isGameShown)
{
    Console::debug("FaceBook OnHideEngine(), Status : {0}, LastResponse : {1}", "Success - Check log for details",
                   format("Success Response: OnHideEngine Called {0}\n", isGameShown));
    Time::setScale(isGameShown ? 1 : 0);
}

} // namespace KLib
