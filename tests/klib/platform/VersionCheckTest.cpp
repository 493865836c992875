/*
 * Checks when AndroidVersionChecker offers an update, using store pages served by the test server.
 * offerFor plays one launch: it restarts the app, sets the page, starts a check and returns the
 * version offered, or an empty string for none. The number of launches on which a version was
 * offered is kept in preferences under the version's text, so it carries over from launch to
 * launch.
 */
#include "engine/system/Preferences.h"
#include "klib/core/platform/AndroidVersionChecker.h"
#include "services/Conditions.h"
#include "services/Settings.h"
#include "tests/support/NetworkTest.h"

namespace KLib {
namespace {

// A page needs some text after the version; one that ends right behind it is among the unreadable
// pages below.
const std::string Padding(120, ' ');

std::string pageWith(const std::string& version)
{
    return R"(<b>Current Version</b><span class="htlgb"><div><span class="htlgb">)" + version + "</span>" + Padding;
}

class VersionCheckTest : public NetworkTest {
protected:
    void startCheck()
    {
        m_answers.clear();
        // Both limits are 2: the launches on which a version is offered, and the seconds to wait
        // for the store.
        Object::create("Logo").add<AndroidVersionChecker>().check(2, 2,
                                                                  [this](bool needUpdate, const std::string& version) {
                                                                      // An update is offered exactly when there is a
                                                                      // version, so recording the version alone is enough.
                                                                      EXPECT_EQ(needUpdate, !version.empty());
                                                                      m_answers.push_back(version);
                                                                  });
    }

    /// The version that a launch offers when the store answers so.
    std::string offerFor(const std::string& page, int status = 200)
    {
        restart();
        services::settings().storePageUrl = m_server.url("/details?id=");
        m_server.reply("/details", page, status);
        startCheck();
        EXPECT_TRUE(waitFor([this] { return !m_answers.empty(); }));
        // Runs on past the time-out of two seconds, so that a second answer would show up in the
        // count.
        runSeconds(3);
        EXPECT_EQ(m_answers.size(), 1u);
        return m_answers.at(0);
    }

    std::vector<std::string> m_answers;
};

TEST_F(VersionCheckTest, AnotherVersionIsOfferedOnALimitedNumberOfLaunches)
{
    EXPECT_EQ(offerFor(pageWith("9.1")), "9.1");
    EXPECT_EQ(offerFor(pageWith("9.1")), "9.1");
    EXPECT_EQ(offerFor(pageWith("9.1")), "");
    // The third launch with 9.1 offers nothing, but 9.2 has a count of its own.
    EXPECT_EQ(offerFor(pageWith("9.2")), "9.2");
    EXPECT_EQ(m_server.requests().back().target, "/details?id=" + services::settings().applicationId + "&hl=en");

    // Blanks around the app's own version do not make it another one, yet they are part of the key
    // under which the launch is counted.
    const std::string ownVersion = " " + Application::version() + " ";
    EXPECT_EQ(offerFor(pageWith(ownVersion)), "");
    EXPECT_EQ(app().preferences().getInt(ownVersion), 1);
}

TEST_F(VersionCheckTest, AnUnreadablePageOffersNothingAndHarmsNoRecord)
{
    // One page below names Info as its version; a launch count stored under that key would
    // overwrite this record.
    app().preferences().setString("Info", "record");
    const std::string pages[] = {
        "",
        R"(<span class="htlgb"><span class="htlgb">9.1</span>)" + Padding,
        "Current Version 0123456789>Sale<" + Padding,
        R"(Current Version "htlgb"-------->Sale<)" + Padding,
        R"(Current Version "htlgb" "htlgb">9.1<)",
        R"(Current Version "htlgb" "htlgb">9.1)" + Padding,
        "Current Version " + pageWith("9.1"),
        pageWith(""),
        pageWith("Info"),
        pageWith("9.1") + std::string(9 << 20, ' '),
    };
    for (const std::string& page : pages)
        EXPECT_EQ(offerFor(page), "") << page.substr(0, 80);
    // The page is a good one, so the status alone must be enough to refuse it.
    EXPECT_EQ(offerFor(pageWith("9.1"), 500), "");
    EXPECT_EQ(app().preferences().getString("Info"), "record");
    EXPECT_FALSE(app().preferences().has("9.1"));
}

TEST_F(VersionCheckTest, ASilentStoreIsGivenUpOnAfterTheTimeOut)
{
    services::settings().storePageUrl = m_server.url("/details?id=");
    m_server.staySilent("/details");
    startCheck();
    runSeconds(1.9f);
    EXPECT_TRUE(m_answers.empty());
    // The total is now 2.2 seconds, just past the limit of 2.
    runSeconds(0.3f);
    EXPECT_THAT(m_answers, testing::ElementsAre(""));
}

TEST_F(VersionCheckTest, OfflineOrWithTheShippedSettingsItAnswersAtOnce)
{
    startCheck();
    // No frame has run since the check began, so the answer must come from within the call itself.
    EXPECT_THAT(m_answers, testing::ElementsAre(""));

    services::settings().storePageUrl = m_server.url("/details?id=");
    services::setReachable(false);
    startCheck();
    EXPECT_THAT(m_answers, testing::ElementsAre(""));
    EXPECT_FALSE(logged("httpUrl"));
}

} // namespace
} // namespace KLib
