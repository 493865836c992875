#pragma once

#include "engine/graphics/Sprite.h"
#include "klib/core/Prelude.h"
#include "klib/platform/social/SocialTypes.h"

namespace engine {
class HttpTransfer;
}

namespace KLib {

class SocialUser;
using SocialUserPtr = std::shared_ptr<SocialUser>;

/// One social network: its signed-in player, their friends, and everybody's profile photos. This base is connected
/// to nothing.
class SocialPlatform : public Component {
public:
    using ePlatform = eSocialPlatform;

    using InitCallback = std::function<void(bool isInitialized, bool isLoggedIn)>;
    using LoginCallback = std::function<void(bool success, const std::string& error)>;
    using ResultCallback = std::function<void(bool success)>;
    /// While a download runs, `curCount` is 0. At its end, `user` is null when there is no photo.
    using PhotoCallback = std::function<void(const SocialUserPtr& user, int curCount, int maxCount, float progress)>;

    virtual ePlatform type() const { return ePlatform::None; }
    virtual bool isLoggedIn() const { return false; }
    virtual bool isInitialized() const { return false; }
    virtual void initialize(InitCallback callback);
    virtual void initPlatform() {}
    virtual void login(LoginCallback callback) { m_loginCallback = std::move(callback); }
    virtual void logout() {}
    virtual void getFriends(int /*limitCount*/, ResultCallback) {}
    virtual void getInvatableFriends(ResultCallback) {}

    /// Null until the first answer to a sign-in.
    const SocialUserPtr& user() const { return m_user; }
    void setUser(SocialUserPtr user);

    int friendCount() const { return m_friends ? static_cast<int>(m_friends->size()) : 0; }
    const std::vector<std::string>& friendNames() const { return m_friendNames; }
    void setFriends(std::vector<SocialUserPtr> friends, std::vector<std::string> freindNames);
    /// Nothing happens for a name that is known, or before there is a friend list.
    void addFriend(SocialUserPtr newFriend, const std::string& friendName);
    void addFriend(ePlatform platform, std::string id, const std::string& name, Sprite profilePhoto, bool isBot);
    int friendNameToIndex(const std::string& friendName) const;
    SocialUserPtr getFriend(int friendIndex) const;
    void forEachFriend(const std::function<void(const SocialUserPtr&)>& callback) const;

    // Once `caller` is gone, only failures are still reported.

    /// Starts one download a frame; each reports its own end.
    virtual void downloadFriendProfilePhotos(Ref<Tracked> caller, int downloadCount, PhotoCallback callback);
    virtual void downloadFriendProfilePhoto(int friendIndex, Ref<Tracked> caller, PhotoCallback callback);
    void downloadFriendProfilePhoto(const std::string& friendName, Ref<Tracked> caller, PhotoCallback callback);
    RoutineHandle downloadProfilePhoto(SocialUserPtr socialUser, Ref<Tracked> caller, PhotoCallback callback);
    void stopDownloadFriendProfilePhotosCoroutin();

protected:
    InitCallback m_initCallback;
    LoginCallback m_loginCallback;

private:
    Routine coDownloadFriendProfilePhotos(Ref<Tracked> caller, int maxCount, PhotoCallback callback);
    Routine coDownloadProfilePhoto(SocialUserPtr user, Ref<Tracked> caller, int curCount, int maxCount,
                                   PhotoCallback callback);
    Routine coDownloadProgress(std::shared_ptr<HttpTransfer> download, Ref<Tracked> caller, PhotoCallback callback);

    SocialUserPtr m_user;
    std::vector<std::string> m_friendNames;
    std::optional<std::vector<SocialUserPtr>> m_friends;
    RoutineHandle m_coDownLoadFriendProfilePhotos;
};

/// A signed-in player, a guest or a friend.
class SocialUser {
public:
    using ePlatform = SocialPlatform::ePlatform;

    SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot);
    SocialUser(ePlatform platform, std::string id, std::string name, Sprite profilePhotoSprite, bool isBot);

    ePlatform platform() const { return m_platform; }
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& imageUrl() const { return m_imageUrl; }
    bool isBot() const { return m_isBot; }
    const Sprite& profilePhotoSprite() const { return m_profilePhotoSprite; }
    /// Makes the picture the sprite; without one the sprite stays.
    void setProfilePhotoTexture2D(std::optional<Picture> texture);

private:
    void setProfilePhotoSprite();

    ePlatform m_platform = ePlatform::Guest;
    std::string m_id;
    std::string m_name;
    std::string m_imageUrl;
    std::optional<Picture> m_profilePhotoTexture2D;
    Sprite m_profilePhotoSprite;
    bool m_isBot = false;
};

struct SocialPlatformFriends {};

} // namespace KLib
