/*
 * Holds what the social networks have in common: the start-up handshake, the signed-in user, the
 * friend list and the download of profile photos. Friends live in two parallel lists, users and
 * names, which are joined by index. A photo request ends up in coDownloadProfilePhoto, which
 * downloads only what is lacking, stores the result in the shared SocialUser and reports the end
 * through the callback. Subclasses supply the connection itself by overriding the virtual methods.
 */
#include "klib/platform/social/SocialPlatform.h"

#include "engine/system/Http.h"
#include "klib/core/Console.h"
#include "klib/core/platform/GraphicHelper.h"

namespace KLib {

void SocialPlatform::initialize(InitCallback callback)
{
    // Stored before initPlatform runs, so that a subclass can answer through it from there. If the
    // platform is already initialized, the answer is given at once.
    m_initCallback = std::move(callback);
    if (isInitialized())
        invokeIfSet(m_initCallback, true, isLoggedIn());
    else
        initPlatform();
}

void SocialPlatform::setUser(SocialUserPtr user)
{
    Console::trace("setUser");
    Console::assertThat(user);
    // There may be one already: a refused sign-in leaves a guest, and the player may try again.
    m_user = std::move(user);
}

// Both lists must have the same length and order: friendNameToIndex finds a place in the names
// that getFriend then uses in the users. The assertion expects this to be the first list.
void SocialPlatform::setFriends(std::vector<SocialUserPtr> friends, std::vector<std::string> freindNames)
{
    Console::assertThat(!m_friends);
    m_friends = std::move(friends);
    m_friendNames = std::move(freindNames);
}

// Names are the key, so a second "Ann" is dropped even if her id differs. Both lists grow together
// to keep their indices equal.
void SocialPlatform::addFriend(SocialUserPtr newFriend, const std::string& friendName)
{
    if (!m_friends || friendNameToIndex(friendName) >= 0)
        return;
    m_friends->push_back(std::move(newFriend));
    m_friendNames.push_back(friendName);
}

void SocialPlatform::addFriend(ePlatform platform, std::string id, const std::string& name, Sprite profilePhoto,
                               bool isBot)
{
    addFriend(std::make_shared<SocialUser>(platform, std::move(id), name, std::move(profilePhoto), isBot), name);
}

int SocialPlatform::friendNameToIndex(const std::string& friendName) const
{
    const auto found = std::ranges::find(m_friendNames, friendName);
    return found == m_friendNames.end() ? -1 : static_cast<int>(found - m_friendNames.begin());
}

// A negative index fails the assertion, while one past the end only logs a warning. With 3
// friends, 0 to 2 are valid.
SocialUserPtr SocialPlatform::getFriend(int friendIndex) const
{
    if (!Console::assertThat(friendIndex >= 0) || !m_friends)
        return nullptr;
    if (friendIndex >= friendCount()) {
        Console::warning("Failed getFriend, friendIndex {0}", friendIndex);
        return nullptr;
    }
    return (*m_friends)[friendIndex];
}

void SocialPlatform::forEachFriend(const std::function<void(const SocialUserPtr&)>& callback) const
{
    // value_or copies the list, so a callback may add friends without upsetting the loop; those
    // added are not visited in this round.
    for (const SocialUserPtr& each : m_friends.value_or(std::vector<SocialUserPtr>()))
        callback(each);
}

void SocialPlatform::downloadFriendProfilePhotos(Ref<Tracked> caller, int downloadCount, PhotoCallback callback)
{
    if (!m_friends)
        return invokeIfSet(callback, nullptr, 0, 0, 0.f);
    // One batch at a time. This ends the routine that starts the downloads; the downloads it has
    // already started are routines of their own, whose handles are not kept.
    stopDownloadFriendProfilePhotosCoroutin();
    // With 4 friends and a downloadCount of 10, 4 downloads start and maxCount is reported as 4.
    m_coDownLoadFriendProfilePhotos =
        startRoutine(coDownloadFriendProfilePhotos(caller, std::min(friendCount(), downloadCount), callback));
}

void SocialPlatform::downloadFriendProfilePhoto(int friendIndex, Ref<Tracked> caller, PhotoCallback callback)
{
    if (friendIndex >= 0 && m_friends)
        downloadProfilePhoto(getFriend(friendIndex), caller, callback);
    else
        invokeIfSet(callback, nullptr, 1, 1, 1.f);
}

// An unknown name becomes index -1, which the overload above answers with a null user.
void SocialPlatform::downloadFriendProfilePhoto(const std::string& friendName, Ref<Tracked> caller,
                                                PhotoCallback callback)
{
    downloadFriendProfilePhoto(friendNameToIndex(friendName), caller, callback);
}

RoutineHandle SocialPlatform::downloadProfilePhoto(SocialUserPtr socialUser, Ref<Tracked> caller,
                                                   PhotoCallback callback)
{
    return startRoutine(coDownloadProfilePhoto(socialUser, caller, 1, 1, callback));
}

void SocialPlatform::stopDownloadFriendProfilePhotosCoroutin()
{
    std::exchange(m_coDownLoadFriendProfilePhotos, {}).stop();
}

Routine SocialPlatform::coDownloadFriendProfilePhotos(Ref<Tracked> caller, int maxCount, PhotoCallback callback)
{
    // Starting one a frame spreads the load. The downloads overlap, so they may end out of order;
    // curCount is the friend's place from 1, not the number finished.
    for (int i = 0; i < maxCount; ++i) {
        startRoutine(coDownloadProfilePhoto(getFriend(i), caller, i + 1, maxCount, callback));
        co_await nextFrame();
    }
}

Routine SocialPlatform::coDownloadProfilePhoto(SocialUserPtr user, Ref<Tracked> caller, int curCount, int maxCount,
                                               PhotoCallback callback)
{
    // A user who already has a photo, or has no address for one, goes straight to the report
    // below.
    if (user && !user->profilePhotoSprite() && !user->imageUrl().empty()) {
        Console::trace("download friend picture {0}", user->imageUrl());
        const auto download = std::make_shared<HttpTransfer>(HttpRequest{user->imageUrl()});
        co_await coDownloadProgress(download, caller, callback);

        const HttpResponse& response = download->response();
        // A body that does not decode leaves the user without a sprite, so it is logged as "no
        // image" and reported as a failure, though the transfer itself succeeded.
        if (response.ok())
            user->setProfilePhotoTexture2D(Picture::decode(response.body));
        if (!user->profilePhotoSprite())
            Console::error("Failed download profile photo, error : {0}", response.ok() ? "no image" : response.error);
    }

    if (!user || !user->profilePhotoSprite())
        invokeIfSet(callback, nullptr, curCount, maxCount, 0.f);
    else if (caller)
        invokeIfSet(callback, user, curCount, maxCount, 1.f);
}

Routine SocialPlatform::coDownloadProgress(std::shared_ptr<HttpTransfer> download, Ref<Tracked> caller,
                                           PhotoCallback callback)
{
    // Reports and waits a frame before the first poll, so even a quick download gives at least one
    // progress report while the caller exists. The transfer is shared with coDownloadProfilePhoto,
    // which reads the response afterwards.
    do {
        if (caller)
            invokeIfSet(callback, nullptr, 0, 0, download->progress());
        co_await nextFrame();
    } while (!download->poll());
}

SocialUser::SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot)
    : m_platform(platform), m_id(std::move(id)), m_name(std::move(name)), m_imageUrl(std::move(imageUrl)),
      m_isBot(isBot)
{
}

// For a user whose photo is already at hand: with a sprite set, coDownloadProfilePhoto downloads
// nothing.
SocialUser::SocialUser(ePlatform platform, std::string id, std::string name, Sprite profilePhotoSprite, bool isBot)
    : SocialUser(platform, std::move(id), std::move(name), "", isBot)
{
    m_profilePhotoSprite = std::move(profilePhotoSprite);
}

void SocialUser::setProfilePhotoTexture2D(std::optional<Picture> texture)
{
    m_profilePhotoTexture2D = std::move(texture);
    setProfilePhotoSprite();
}

void SocialUser::setProfilePhotoSprite()
{
    if (m_profilePhotoTexture2D)
        m_profilePhotoSprite = GraphicHelper::texture2DToSprite(m_profilePhotoTexture2D);
}

} // namespace KLib
