/*
 * Runs ad units against simulated ad services and checks that each show request is answered by
 * exactly the result it earned. AdsTest adds units to one package, asks the manager to show it and
 * gathers each pair of show and play result in m_results. Results may come at once, when nothing
 * can be shown, or only after close has tapped the button on the card. The typed tests repeat this
 * for interstitial and rewarded units of ADX and AdMob, where only the rewarded ones care how long
 * the ad was watched.
 */
#include "engine/system/Files.h"
#include "klib/platform/ads/ADXUnits.h"
#include "klib/platform/ads/AdMobUnits.h"
#include "klib/platform/ads/AdsManager.h"
#include "services/Conditions.h"
#include "tests/support/Controls.h"
#include "tests/support/EngineTest.h"

namespace KLib {
namespace {

using services::Behaviour;
using services::Request;
using services::setBehaviour;
using testing::ElementsAre;
using Result = std::pair<eAdsShowResult, eAdsPlayResult>;

constexpr Result Done{eAdsShowResult::Show, eAdsPlayResult::Done};
// The ad was shown but closed before its reward was earned.
constexpr Result Stopped{eAdsShowResult::Show, eAdsPlayResult::Stop};
constexpr Result Failed{eAdsShowResult::Show, eAdsPlayResult::Fail};
constexpr Result Exhausted{eAdsShowResult::Exhausted, eAdsPlayResult::None};

class TestAdsManager : public AdsManager<TestAdsManager> {};

class AdsTest : public EngineTest {
protected:
    template <class U>
    U& addUnit()
    {
        // The unit is looked up by the id that addUnit returns, then cast to its own type.
        return *m_manager.getUnit(m_manager.addUnit<U>(m_package, "app", "unit")).template as<U>();
    }

    template <class U>
    U& addLoadedUnit()
    {
        U& unit = addUnit<U>();
        // Asks for the ad explicitly and allows a few frames for it to load.
        unit.request();
        runFrames(3);
        return unit;
    }

    void show(int package)
    {
        m_manager.show(package, [this](eAdsShowResult shown, eAdsPlayResult played) {
            m_results.push_back({shown, played});
        });
        // Long enough for the card to open, or for an immediate refusal to be recorded.
        runFrames(30);
    }

    void close()
    {
        tap(controlAt("CloseButton"));
        runFrames(5);
    }

    TestAdsManager& m_manager = TestAdsManager::instance();
    // Uses m_manager, which therefore has to be declared before it.
    int m_package = m_manager.addPackage();
    std::vector<Result> m_results;
};

template <class U>
class FullScreenUnitTest : public AdsTest {
};

using FullScreenUnits = testing::Types<ADXInterstitial, ADXRewarded, AdMobInterstitial, AdMobRewarded>;
TYPED_TEST_SUITE(FullScreenUnitTest, FullScreenUnits);

TYPED_TEST(FullScreenUnitTest, EveryShowGetsOneResultAndTheUnitLoadsAgain)
{
    std::vector<bool> closeFlags;
    // False is reported when the ad opens and true when it closes.
    AdsHooks::current().setClosed = [&](bool isClosed) { closeFlags.push_back(isClosed); };
    AdsUnit& unit = this->template addLoadedUnit<TypeParam>();

    this->show(this->m_package);
    // Watching for 5 seconds earns the reward. The second show is closed sooner, which makes it
    // Stopped for rewarded units and still Done for interstitials.
    this->runSeconds(5);
    this->close();
    EXPECT_THAT(closeFlags, ElementsAre(false, true));

    // No request is made in between: the unit has loaded its next ad by itself.
    this->show(this->m_package);
    this->close();

    setBehaviour(Request::AdShow, {Behaviour::Fail});
    this->show(this->m_package);

    const bool isReward = unit.unitType() == AdsUnit::eUnit::Reward;
    EXPECT_THAT(this->m_results, ElementsAre(Done, isReward ? Stopped : Done, Failed));
    // A failed show uses the ad up as well, so the unit must have loaded another.
    EXPECT_TRUE(unit.isLoaded());
    EXPECT_FALSE(this->m_manager.isShowing());
}

TYPED_TEST(FullScreenUnitTest, ASecondShowAndAFailingLoadLeaveTheFirstShowItsOwnResult)
{
    const AdsUnit& unit = this->template addLoadedUnit<TypeParam>();
    this->show(this->m_package);
    this->show(this->m_package);
    // From here on loads fail, including the one that follows the closing of the card.
    setBehaviour(Request::AdLoad, {Behaviour::Fail});
    this->show(this->m_package);
    // The card is still up, so its show has no result yet.
    EXPECT_THAT(this->m_results, ElementsAre(Exhausted, Exhausted));
    this->close();
    // Gives failing loads time to report; none of them may add a result or replace that of the
    // first show.
    this->runSeconds(20);
    EXPECT_THAT(this->m_results,
                ElementsAre(Exhausted, Exhausted, unit.unitType() == AdsUnit::eUnit::Reward ? Stopped : Done));
}

TEST_F(AdsTest, APackageTriesItsUnitsInTurn)
{
    // Never requested, so the first show passes it over. Being passed over makes it load, and it
    // is ready when its turn comes round.
    AdsUnit& first = addUnit<ADXInterstitial>();
    AdsUnit& second = addLoadedUnit<ADXInterstitial>();
    AdsUnit& third = addLoadedUnit<ADXRewarded>();
    EXPECT_EQ(first.uuid(), 2);
    EXPECT_EQ(third.object().name(), "ADXRewarded");

    for (const AdsUnit* expected : {&second, &third, &first}) {
        show(m_package);
        EXPECT_TRUE(expected->isShowing()) << expected->uuid();
        close();
    }
}

TEST_F(AdsTest, WhatCannotBeShownIsAnsweredAtOnce)
{
    AdsUnit& unit = addUnit<ADXRewarded>();
    services::setReachable(false);
    show(m_package);
    // Without a connection the answer comes before any ad is requested.
    EXPECT_FALSE(logged("Ads Request"));
    services::setReachable(true);
    show(99);
    // Nothing is loaded yet, so this show is refused, but it starts the load that is checked
    // below.
    show(m_package);
    EXPECT_THAT(m_results, ElementsAre(Result{eAdsShowResult::InternetNotRechable, eAdsPlayResult::None},
                                       Result{eAdsShowResult::InvalidPackage, eAdsPlayResult::None}, Exhausted));
    EXPECT_TRUE(unit.isLoaded());
}

TEST_F(AdsTest, TheAdMobInterstitialRetriesFiveTimes)
{
    for (const int failures : {5, 6}) {
        setBehaviour(Request::AdLoad, {Behaviour::Fail});
        const AdsUnit& unit = addUnit<AdMobInterstitial>();
        // Tries come about 3 seconds apart, the first when the unit is added. 13.4 seconds hold 5
        // failures and leave one retry, which succeeds; 16.5 seconds hold 6, the first try and all
        // five retries, and the unit stays empty.
        runSeconds(3.1f * (failures - 1) + 1);
        setBehaviour(Request::AdLoad, {});
        runSeconds(10);
        EXPECT_EQ(unit.isLoaded(), failures == 5);
    }
}

TEST_F(AdsTest, ADXHonoursConsentAndReportsImpressions)
{
    const ADXRewarded& unit = addLoadedUnit<ADXRewarded>();
    EXPECT_TRUE(unit.createAdRequest().extras.empty());
    services::ads().initializeConsent("", services::Ads::ConsentDenied, [] {});
    // Denied consent adds this entry to the request, which had no extras before.
    EXPECT_EQ(unit.createAdRequest().extras.at("npa"), "1");

    // False has to come first, because the file would keep the line written by the other round.
    for (const bool isInitialized : {false, true}) {
        AdsHooks::current().isAnalyticsInitialized = [=] { return isInitialized; };
        show(m_package);
        close();
        // A missing file reads as empty text, so the check is false when nothing was reported. The
        // text stops before the value of the precision, which is left open.
        EXPECT_EQ(
            readFile(dataDir() / "analytics.jsonl")
                .value_or("")
                .starts_with(
                    R"({"event":"paid_ad_impression","parameters":{"valuemicros":0,"currency":"USD","precision":)"),
            isInitialized);
    }
}

TEST_F(AdsTest, BannersShowOnlyOnDemand)
{
    // The banner has not loaded, so show refuses.
    EXPECT_FALSE(addUnit<AdMobBanner>().show(nullptr));
    // Both banners are loaded before the loop begins. The empty check therefore proves that
    // loading shows nothing and, in the second round, that hide removed the first banner.
    for (AdsUnit* banner :
         std::initializer_list<AdsUnit*>{&addLoadedUnit<ADXBanner>(), &addLoadedUnit<AdMobBanner>()}) {
        EXPECT_TRUE(visibleTexts().empty());
        EXPECT_TRUE(banner->show(nullptr));
        runFrames();
        EXPECT_EQ(visibleTexts().size(), 1u);
        banner->hide();
        runFrames();
    }
}

} // namespace
} // namespace KLib
