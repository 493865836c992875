#pragma once

#include "klib/core/object/Singleton.h"
#include "klib/platform/social/SocialPlatform.h"

namespace KLib {

/// The part of SocialManager that does not depend on the game's subclass. Asking about a platform that was never
/// created gives false, null or a failed callback.
class SocialManagerBase : public Component {
public:
    using ePlatform = SocialPlatform::ePlatform;

    /// A second platform of one type throws.
    template <class P>
    void createPlatform(SocialPlatform::InitCallback callback)
    {
        SocialPlatform& platform = createSocialObject<P>();
        m_platforms.add(platform.type(), platform);
        platform.initialize(std::move(callback));
    }

    template <class P>
    P& createSocialObject()
    {
        return Object::create(typeName(typeid(P)), object()).add<P>();
    }

    template <class P = SocialPlatform>
    Ref<P> getPlatform(ePlatform type) const
    {
        const auto* platform = m_platforms.find(type);
        return platform ? platform->template as<P>() : nullptr;
    }

    bool existPlatform(ePlatform type) const { return m_platforms.contains(type); }
    bool isLoggedIn(ePlatform type) const;
    bool isInitialized(ePlatform type) const;
    virtual void login(ePlatform type, SocialPlatform::LoginCallback callback);
    virtual void logout(ePlatform type);
    SocialUserPtr getUser(ePlatform type) const;

    virtual void downloadFriendProfilePhotos(ePlatform type, Ref<Tracked> caller, int downloadCount,
                                             SocialPlatform::PhotoCallback callback);
    void stopDownloadFriendProfilePhotosCoroutin(ePlatform type);

    void loginGuest();
    /// Null until loginGuest.
    const SocialUserPtr& guest() const { return m_guest; }

private:
    OrderedMap<ePlatform, Ref<SocialPlatform>> m_platforms;
    SocialUserPtr m_guest;
};

/// Owns one platform for each social network. T is the game's subclass.
template <class T>
class SocialManager : public MonoSingleton<T, SocialManagerBase> {
};

} // namespace KLib
