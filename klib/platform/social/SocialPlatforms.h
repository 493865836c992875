#pragma once

#include "klib/platform/social/SocialPlatform.h"

namespace KLib {

/// The operating system's own game service: sign-in, friends, achievements and leaderboards.
class SocialGoogleApple : public SocialPlatform {
public:
    bool isLoggedIn() const override;
    /// Left to the game's subclass.
    void initialize(InitCallback) override {}
    /// A failed sign-in still leaves a user: a guest with a random id.
    void login(LoginCallback callback) override;
    void getFriends(int limitCount, ResultCallback callback) override;
    /// The photos came with the list.
    void downloadFriendProfilePhotos(Ref<Tracked> caller, int downloadCount, PhotoCallback callback) override;

    void setAchievement(const std::string& achievementId, double progress, ResultCallback callback);
    void setLeaderboard(std::int64_t score, const std::string& board, ResultCallback callback);
    void showLeaderboardUI();
    void showAchievementsUI();

protected:
    virtual void setPlatformUser();
    virtual void setNotLoginPlatformUser();
    virtual std::string getUserImageUrl() const { return ""; }

private:
    void finishLogin(bool success, const std::string& error, const LoginCallback& callback);
};

class SocialGoogle : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Google; }
};

class SocialApple : public SocialGoogleApple {
public:
    ePlatform type() const override { return ePlatform::Apple; }
};

class SocialTwitter : public SocialPlatform {
public:
    ePlatform type() const override { return ePlatform::Twitter; }
};

/// Connected to no service: it keeps the callbacks that it is given and never calls them.
class SocialFaceBook : public SocialPlatform {
public:
    using TextureCallback = std::function<void(const std::optional<Picture>&)>;

    ePlatform type() const override { return ePlatform::FaceBook; }
    void login(LoginCallback callback) override;
    void getFriends(int /*limitCount*/, ResultCallback callback) override { m_friendsCallback = std::move(callback); }
    virtual void getUser(ResultCallback callback) { m_meCallback = std::move(callback); }
    virtual void getPofilePhoto(TextureCallback callback) { m_profilePhotoCallback = std::move(callback); }
    virtual void getInvitableFriends(ResultCallback callback) { m_friendsCallback = std::move(callback); }

    // For the network's library to call.
    void initCompleteCallback();
    void hideEngineCallback(bool isGameShown);

private:
    ResultCallback m_meCallback;
    TextureCallback m_profilePhotoCallback;
    ResultCallback m_friendsCallback;
};

} // namespace KLib
