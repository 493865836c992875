/*
 * Plays through the sheets that ads and purchases put over the game, by tapping controls by name,
 * sending the back key and reading the visible texts. The callbacks of the ad and the store append
 * to one list of events, whose order the tests compare. After showing or buying, half a second of
 * frames runs before a test looks at the screen. After a restart the store has to be opened again
 * to receive its callbacks.
 */
#include "engine/app/Input.h"
#include "engine/ui/Button.h"
#include "services/Ads.h"
#include "services/Conditions.h"
#include "services/Settings.h"
#include "services/Store.h"
#include "tests/support/Controls.h"
#include "tests/support/EngineTest.h"

namespace services {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using Processing = StoreEvents::Processing;

class SheetsTest : public EngineTest {
protected:
    // m_events is declared after m_ad and would be destroyed before it. Letting the ad go here
    // keeps the list alive for its callbacks.
    void TearDown() override { m_ad.reset(); }

    void showAd(AdFormat format)
    {
        m_ad = ads().createAd(format, "unit",
                              {.failedToShow = [this](const std::string&) { m_events.push_back("failed"); },
                               .rewarded = [this](int, const std::string&) { m_events.push_back("rewarded"); },
                               .closed = [this] { m_events.push_back("closed"); }});
        m_ad->load({});
        // Lets the load finish, since show needs a loaded ad.
        runFrames(2);
        m_ad->show();
        runFrames(30);
    }

    void openStore()
    {
        // Only "gold" is on offer. "unlisted" is requested below without being listed here, so
        // buying it fails.
        settings().products = {{"gold", 1, "0.99"}};
        store().initialize(
            {"gold", "unlisted"},
            {.initialized = [] {},
             .purchased =
                 [this](const Product& product) {
                     // The returned value decides whether the sale is finished or will be offered
                     // again.
                     m_events.push_back("sold " + product.id);
                     return m_processing;
                 },
             .purchaseFailed = [this](const Product&, const std::string& why) { m_events.push_back(why); }});
        runFrames(2);
    }

    void buy(const std::string& id)
    {
        store().purchase(id);
        runFrames(30);
    }

    /// Whether the game saw the key.
    bool pressBack()
    {
        Input::current().queueBack();
        runFrames();
        return Input::current().wasBackReleased();
    }

    std::unique_ptr<Ad> m_ad;
    Processing m_processing = Processing::Complete;
    std::vector<std::string> m_events;
};

TEST_F(SheetsTest, ARewardedAdPaysAfterFiveRealSecondsAndThenCloses)
{
    Time::setScale(0);
    showAd(AdFormat::Rewarded);
    // With the 30 frames of showAd this makes 270, or 4.5 s, so nothing is paid yet. The next 40
    // lead to 5.2 s and past the reward.
    runFrames(4 * 60);
    EXPECT_THAT(m_events, ElementsAre());
    EXPECT_FALSE(findControl("ContinueButton"));
    runFrames(40);
    EXPECT_THAT(m_events, ElementsAre("rewarded"));
    tap(controlAt("ContinueButton"));
    EXPECT_THAT(m_events, ElementsAre("rewarded", "closed"));

    m_ad->show();
    runFrames(2);
    EXPECT_EQ(m_events.back(), "failed") << "an ad is used up by its show";
}

TEST_F(SheetsTest, NeitherTouchesNorTheBackKeyReachTheGameBelow)
{
    // The game's canvas has an order of its own, 100, and the ad must still cover it.
    spawn(R"({"Canvas": {"order": 100}, "children": {"Game": {"Widget": {"fill": 0}, "Button": {}}}})");
    showAd(AdFormat::Rewarded);
    EXPECT_FALSE(findControl("Game"));
    press({5, 5});
    EXPECT_FALSE(Input::current().wasPressed());
    release();

    EXPECT_FALSE(pressBack());
    // Six seconds would be enough for the reward, so the lone "closed" proves that leaving early
    // with the back key forfeits it.
    runFrames(6 * 60);
    EXPECT_THAT(m_events, ElementsAre("closed"));
    EXPECT_TRUE(findControl("Game"));
    EXPECT_TRUE(pressBack());
}

TEST_F(SheetsTest, ADestroyedAdLeavesTheScreenWithoutAWord)
{
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Banner}) {
        showAd(format);
        EXPECT_THAT(visibleTexts(), Contains("#4900"));
        m_ad.reset();
        runFrames(2);
        EXPECT_THAT(visibleTexts(), ElementsAre());
    }
    // Letting go of an ad is not reported as closing it.
    EXPECT_THAT(m_events, ElementsAre());
}

TEST_F(SheetsTest, TheStoreSellsOnlyWhatThePlayerConfirms)
{
    openStore();
    buy("gold");
    EXPECT_THAT(visibleTexts(), Contains("$0.99"));
    tap(controlAt("CancelButton"));
    buy("gold");
    // The sheet takes the key for itself and counts it as a cancellation, the second one in the
    // list below.
    EXPECT_FALSE(pressBack());
    buy("unlisted");
    buy("gold");
    tap(controlAt("ConfirmButton"));
    setReachable(false);
    buy("gold");
    EXPECT_THAT(m_events, ElementsAre("UserCancelled", "UserCancelled", "ProductUnavailable", "sold gold",
                                      "PurchasingUnavailable"));
}

TEST_F(SheetsTest, APendingPurchaseIsOfferedAgainUntilItIsCompleted)
{
    m_processing = Processing::Pending;
    openStore();
    buy("gold");
    tap(controlAt("ConfirmButton"));

    restart();
    openStore();
    // One sale was confirmed by the player, and the same one was offered again when the store
    // opened after the restart.
    EXPECT_EQ(m_events.size(), 2u);
    m_processing = Processing::Complete;
    // This third offer is answered with Complete, so the restart below must not add a fourth.
    buy("gold");
    EXPECT_FALSE(findControl("ConfirmButton")) << "it is paid for already";

    restart();
    openStore();
    EXPECT_THAT(m_events, ElementsAre("sold gold", "sold gold", "sold gold"));
}

} // namespace
} // namespace services
