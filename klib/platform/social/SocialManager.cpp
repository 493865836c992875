/*
 * Passes each call on to the platform registered under the given type. Without one, the queries
 * give false or null, calls with a callback still get an answer, and the rest do nothing, so
 * callers need not check existPlatform first.
 */
#include "klib/platform/social/SocialManager.h"

namespace KLib {

bool SocialManagerBase::isLoggedIn(ePlatform type) const
{
    const auto platform = getPlatform(type);
    return platform && platform->isLoggedIn();
}

bool SocialManagerBase::isInitialized(ePlatform type) const
{
    const auto platform = getPlatform(type);
    return platform && platform->isInitialized();
}

void SocialManagerBase::login(ePlatform type, SocialPlatform::LoginCallback callback)
{
    if (const auto platform = getPlatform(type))
        platform->login(std::move(callback));
    else
        invokeIfSet(callback, false, "");
}

void SocialManagerBase::logout(ePlatform type)
{
    if (const auto platform = getPlatform(type))
        platform->logout();
}

SocialUserPtr SocialManagerBase::getUser(ePlatform type) const
{
    const auto platform = getPlatform(type);
    return platform ? platform->user() : nullptr;
}

void SocialManagerBase::downloadFriendProfilePhotos(ePlatform type, Ref<Tracked> caller, int downloadCount,
                                                    SocialPlatform::PhotoCallback callback)
{
    if (const auto platform = getPlatform(type))
        platform->downloadFriendProfilePhotos(std::move(caller), downloadCount, std::move(callback));
    else
        invokeIfSet(callback, nullptr, 0, 0, 0.f);
}

void SocialManagerBase::stopDownloadFriendProfilePhotosCoroutin(ePlatform type)
{
    if (const auto platform = getPlatform(type))
        platform->stopDownloadFriendProfilePhotosCoroutin();
}

// Each call makes a new guest; whoever still holds the earlier pointer keeps the old one.
void SocialManagerBase::loginGuest()
{
    m_guest = std::make_shared<SocialUser>(ePlatform::Guest, "guest", "guest", "", false);
}

} // namespace KLib
