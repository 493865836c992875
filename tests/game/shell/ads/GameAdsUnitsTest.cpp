/*
 * Runs an interstitial ad through request, load, show and close, then through a show that fails,
 * and collects the results the unit reports.
 */
#include "game/shell/ads/GameAdsUnits.h"

#include "services/Conditions.h"
#include "tests/support/Controls.h"
#include "tests/support/EngineTest.h"

namespace {

using KLib::eAdsPlayResult;
using GameAdsUnitsTest = EngineTest;

TEST_F(GameAdsUnitsTest, TheInterstitialGivesEachShowOneResultAndLoadsAgain)
{
    auto& unit = Object::create("Unit").add<ADXAdMobInterstitial>();
    std::vector<eAdsPlayResult> results;
    const auto requestAndShow = [&] {
        unit.request();
        runFrames(5);
        unit.show([&](KLib::eAdsShowResult, eAdsPlayResult result) { results.push_back(result); });
        runFrames(30);
    };

    requestAndShow();
    unit.request(); // Must not replace the ad on the screen.
    runFrames(5);
    tap(controlAt("CloseButton"));
    // Set after the first ad has closed, so only the second show fails. A result reported twice
    // would make the list longer than two.
    services::setBehaviour(services::Request::AdShow, {services::Behaviour::Fail});
    requestAndShow();

    EXPECT_THAT(results, testing::ElementsAre(eAdsPlayResult::Done, eAdsPlayResult::Fail));
    EXPECT_TRUE(unit.isLoaded());
}

} // namespace
