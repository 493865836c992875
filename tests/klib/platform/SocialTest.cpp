/*
 * Checks signing in to social platforms and downloading friends' photos. The sign-in test creates
 * platforms on the shared manager and steers the sign-in service to fail or succeed. The photo
 * tests use platformWithFriends to give a platform friends whose photos lie on the test server,
 * and collect the final callbacks through recordEnds in m_ends.
 */
#include "klib/core/platform/GraphicHelper.h"
#include "klib/platform/social/SocialManager.h"
#include "klib/platform/social/SocialPlatforms.h"
#include "services/Conditions.h"
#include "tests/support/NetworkTest.h"

namespace KLib {
namespace {

using testing::ElementsAre;
using ePlatform = SocialPlatform::ePlatform;

class TestSocialManager : public SocialManager<TestSocialManager> {};

class SocialTest : public NetworkTest {
protected:
    std::optional<bool> login(ePlatform type)
    {
        // Stays empty if no answer comes within three frames, so a comparison with false also
        // proves that the callback ran.
        std::optional<bool> answer;
        m_manager.login(type, [&](bool success, const std::string&) { answer = success; });
        runFrames(3);
        return answer;
    }

    /// A platform with a friend for each path on the server.
    SocialPlatform& platformWithFriends(const std::vector<std::string>& paths)
    {
        m_server.reply("/photo", GraphicHelper::makeTexture(2, 1, {Color::white(), Color::black()}).encodePng());
        m_manager.createPlatform<SocialTwitter>(nullptr);
        SocialPlatform& platform = *m_manager.getPlatform(ePlatform::Twitter);
        platform.setFriends({}, {});
        // The path serves as id, name and key of a friend, so a path given twice adds one friend:
        // five paths with /photo repeated make four.
        for (const std::string& path : paths)
            platform.addFriend(std::make_shared<SocialUser>(platform.type(), path, path, m_server.url(path), false),
                               path);
        return platform;
    }

    SocialPlatform::PhotoCallback recordEnds()
    {
        return [this](const SocialUserPtr& user, int curCount, int maxCount, float) {
            // Calls with a count of 0 are not ends and are left out. An end without a user is
            // recorded as none.
            if (curCount != 0)
                m_ends.push_back(std::to_string(curCount) + "/" + std::to_string(maxCount) +
                                 (user ? " photo" : " none"));
        };
    }

    TestSocialManager& m_manager = TestSocialManager::instance();
    std::vector<std::string> m_ends;
};

TEST_F(SocialTest, ASignInLeavesThePlayerOrAGuest)
{
    EXPECT_EQ(login(ePlatform::Google), false) << "there is no such platform yet";
    m_manager.createPlatform<SocialGoogle>(nullptr);
    m_manager.createPlatform<SocialApple>(nullptr);
    EXPECT_ANY_THROW(m_manager.createPlatform<SocialApple>(nullptr));

    // A failed sign-in still leaves a user behind, a guest with an id of eight digits.
    services::setBehaviour(services::Request::SignIn, {services::Behaviour::Fail});
    EXPECT_EQ(login(ePlatform::Apple), false);
    EXPECT_EQ(m_manager.getUser(ePlatform::Apple)->name(), "Guest");
    EXPECT_THAT(m_manager.getUser(ePlatform::Apple)->id(), testing::MatchesRegex("[0-9]{8}"));

    services::setBehaviour(services::Request::SignIn, {});
    EXPECT_EQ(login(ePlatform::Google), true);
    EXPECT_TRUE(m_manager.isLoggedIn(ePlatform::Google));
    EXPECT_EQ(m_manager.getUser(ePlatform::Google)->name(), "Angler");
}

TEST_F(SocialTest, EachPhotoDownloadReportsItsOwnEnd)
{
    m_server.reply("/text", "no picture");
    SocialPlatform& platform = platformWithFriends({"/photo", "/missing", "/photo", "/text", "/unasked"});
    EXPECT_EQ(platform.friendCount(), 4) << "a name is added once";
    EXPECT_FALSE(platform.getFriend(4));

    platform.downloadFriendProfilePhotos(m_manager, 3, recordEnds());
    ASSERT_TRUE(waitFor([this] { return m_ends.size() == 3; }));
    // Downloads may end in any order, so the order of the entries is left open. The photo belongs
    // to the first friend, /missing and /text fail, and /unasked lies beyond the three requested.
    EXPECT_THAT(m_ends, testing::UnorderedElementsAre("1/3 photo", "2/3 none", "3/3 none"));
    EXPECT_EQ(platform.getFriend(0)->profilePhotoSprite().size(), Vec2(2, 1));
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_EQ(m_server.requests().size(), 3u);
}

TEST_F(SocialTest, ACallerThatIsGoneHearsOnlyOfFailures)
{
    SocialPlatform& platform = platformWithFriends({"/photo", "/missing"});
    Object& caller = Object::create("List");
    platform.downloadFriendProfilePhoto("/photo", caller, recordEnds());
    platform.downloadFriendProfilePhoto("/missing", caller, recordEnds());
    // The caller goes away while both downloads are under way.
    caller.destroy();

    // The failure shows in m_ends, but the success only in the friend's sprite, because its
    // callback is not to be heard any more.
    ASSERT_TRUE(waitFor([&] { return !m_ends.empty() && platform.getFriend(0)->profilePhotoSprite(); }));
    EXPECT_THAT(m_ends, ElementsAre("1/1 none"));
    EXPECT_TRUE(takeError("Failed download profile photo"));
}

} // namespace
} // namespace KLib
