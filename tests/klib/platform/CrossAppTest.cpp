/*
 * Drives CrossAppManager and its panel against a test server and checks what is downloaded,
 * cached, refused and logged. Most tests begin with launch, which starts a new run with a manager
 * pointed at the server, and then ask for the list before any icon. Files in dataDir, preferences
 * and the server's request log outlast such a run, so download counts are totals over the whole
 * test. The panel test instead loads its templates and taps the controls.
 */
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "klib/core/platform/GraphicHelper.h"
#include "klib/platform/Components.h"
#include "klib/platform/crossapp/CrossAppPanel.h"
#include "services/Settings.h"
#include "tests/support/Controls.h"
#include "tests/support/NetworkTest.h"

namespace CrossApp {
namespace {

using testing::ElementsAre;

class CrossAppTest : public NetworkTest {
protected:
    CrossAppTest() { m_server.reply("/icon", KLib::GraphicHelper::makeTexture(1, 1, {Color::white()}).encodePng()); }

    /// A new run whose manager downloads from the server, and has a list of version -1 to begin with.
    CrossAppManager& launch(const std::string& list, float timeout = 30)
    {
        // The restart has to come first, as it ends the previous run, and the components must be
        // registered before spawn can build one from its JSON name.
        restart();
        KLib::registerPlatformComponents();
        m_server.reply("/list", list);
        // Version -1 lies below the 1, 2 and 3 that the tests serve, so the first good list always
        // counts as newer.
        spawn(format(R"({{"CrossAppManager": {{"UrlPrefix": "{0}", "InfoFieldId": "list", "timeout": {1},
                                               "appData": {{"ver": -1}}}}}})",
                     m_server.url(), timeout));
        return CrossAppManager::instance();
    }

    bool answerOf(const std::function<void(CrossAppManager::ListCallback)>& request)
    {
        // Empty means not answered yet, which keeps a missing callback apart from one that says
        // false.
        std::optional<bool> answer;
        request([&](bool success) { answer = success; });
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    bool requestList()
    {
        return answerOf([](auto done) { CrossAppManager::instance().RequestAppData(done); });
    }

    bool requestIcon(const std::string& fileId)
    {
        return answerOf([&](auto done) {
            CrossAppManager::instance().RequestImage(fileId, [done](bool success, const Sprite&) { done(success); });
        });
    }

    long downloadsOf(const std::string& target) const
    {
        return std::ranges::count(m_server.requests(), target, &test::TestServer::Request::target);
    }
};

TEST_F(CrossAppTest, IconsAreCachedUntilTheListIsNewerOrTheFileIsGone)
{
    const auto iconDownloadsAfterLaunch = [&](int version) {
        launch(format(R"({{"ver": {0}, "unknown": true}})", version));
        // The second list request is answered without a download: four launches ask eight times,
        // but /list is fetched four times. The return value is the running total of icon
        // downloads, not this launch's share.
        EXPECT_TRUE(requestList() && requestList() && requestIcon("icon"));
        return downloadsOf("/icon");
    };
    EXPECT_EQ(iconDownloadsAfterLaunch(2), 1);
    EXPECT_EQ(iconDownloadsAfterLaunch(2), 1);
    EXPECT_EQ(iconDownloadsAfterLaunch(3), 2);
    std::filesystem::remove(dataDir() / "icon.png");
    EXPECT_EQ(iconDownloadsAfterLaunch(3), 3);
    EXPECT_EQ(downloadsOf("/list"), 4);
    EXPECT_EQ(app().preferences().getInt("ca_version"), 3);
}

TEST_F(CrossAppTest, ABadReplyAnswersFalseAndKeepsWhatWasThere)
{
    // Not JSON, JSON null, a version of the wrong type, and a good list made too large by 3 << 20,
    // or 3145728, trailing spaces.
    for (const std::string& list : {std::string("<html>"), std::string("null"), std::string(R"({"ver": "two"})"),
                                    R"({"ver": 2})" + std::string(3 << 20, ' ')}) {
        const CrossAppManager& manager = launch(list);
        EXPECT_FALSE(requestList()) << list.substr(0, 20);
        EXPECT_EQ(manager.appData().value().ver, -1);
    }

    launch("", 0.05f);
    // launch sets a reply for /list, so the server can be silenced only after it.
    m_server.staySilent("/list");
    EXPECT_FALSE(requestList());

    launch(R"({"ver": 1})");
    ASSERT_TRUE(requestList() && requestIcon("icon"));
    const auto cached = readFile(dataDir() / "icon.png");
    // Version 2 makes the icon cached under version 1 stale, so it is downloaded again. The reply
    // is no picture, and the old file and its recorded version 1 must survive.
    launch(R"({"ver": 2})");
    m_server.reply("/icon", "<html>");
    EXPECT_FALSE(requestList() && requestIcon("icon"));
    EXPECT_EQ(readFile(dataDir() / "icon.png"), cached);
    EXPECT_EQ(app().preferences().getInt("ca_icon_icon"), 1);
}

TEST_F(CrossAppTest, OddIdsAndPackageNamesGoNowhere)
{
    const CrossAppManager& manager = launch(R"({"ver": 1, "normalDatas": [{"package": "a&b=c"}]})");
    ASSERT_TRUE(requestList());
    for (const char* fileId : {"../icon", "x/../icon", "icon?a=b", ""})
        EXPECT_FALSE(requestIcon(fileId)) << fileId;
    // The one request is the list, so none of the four ids reached the server.
    EXPECT_EQ(m_server.requests().size(), 1u);

    EXPECT_FALSE(manager.StartApp("a&b=c"));
    manager.StartStore("a&b=c");
    EXPECT_FALSE(logged("market:"));
}

TEST_F(CrossAppTest, ThePanelListsTheOtherAppsAndStartsWhatIsTapped)
{
    // The kit's buttons play the game's sounds, and there is no game here.
    Template::define("UI/Common/Button", R"({"Widget": {}, "Button": {}})");
    KLib::registerPlatformComponents();
    // Makes dataDir the place where installed applications are looked up, so the empty desktop
    // file written below is enough to count as an installed app.
    setenv("XDG_DATA_DIRS", dataDir().c_str(), 1);
    services::settings().applicationId = "com.example.teatime";
    Template::load("CrossApp/CrossAppManager").instantiate();
    const auto panel = Template::load("CrossApp/Panel").instantiate<CanvasUI::UIController>(spawn(R"({"Canvas": {}})"));
    std::vector<std::string> events;
    panel->onLog = [&](Log event, const std::string& text) { events.push_back(format("{0} {1}", event, text)); };
    runFrames();

    const auto openAndTap = [&] {
        panel->RequestAppData();
        runFrames();
        EXPECT_EQ(panel->object().getAllInChildren<UINormalData>().size(), 3u);
        tap(controlAt("Featured"));
        tap(controlAt("Item"));
        return std::exchange(events, {});
    };
    services::settings().storePageUrl = m_server.url("/details?id=");
    EXPECT_THAT(openAndTap(),
                ElementsAre("Request success", "ClickMG com.example.carrotrocket", "ClickNG com.example.carrotrocket"));
    EXPECT_TRUE(logged("Open market://details?id=com.example.carrotrocket"));

    writeFileAtomically(dataDir() / "applications/com.example.carrotrocket.desktop", "");
    EXPECT_THAT(openAndTap(),
                ElementsAre("Request success", "ClickMI com.example.carrotrocket", "ClickNI com.example.carrotrocket"));

    panel->OnMainClick("com.example.teatime");
    EXPECT_TRUE(logged("Open market://details?id=com.example.teatime"));
    EXPECT_THAT(events, ElementsAre());
    // The variable belongs to the process and would otherwise carry over to later tests.
    unsetenv("XDG_DATA_DIRS");
}

} // namespace
} // namespace CrossApp
