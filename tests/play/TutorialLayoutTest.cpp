#include "game/data/tables/GoalTables.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/ui/tutorial/Tutorial.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tests/play/PlayTest.h"
#include "tests/play/TutorialSights.h"
#include "tools/drive/Tour.h"

#include <set>

namespace {

/// Every step over the screen that it comes on, on screens from 4:3 to 21:9, in languages of long words, of tall
/// letters and of no spaces.
using TutorialLayoutTest = ScreenPlayTest;

// A player reads all that is on the screen, the HUD under a window too, and follows the hand to its tip.
TEST_P(TutorialLayoutTest, TheBoxTheHandAndSkipLeaveEveryTextAndControlInSightAndTheHandPointsAtItsTarget)
{
    std::set<int> seen;
    gallery::tourSteps(game(), [&](const std::string& sight) {
        SCOPED_TRACE(sight);
        const Ref<Tutorial> step = TutorialManager::instance().current();
        ASSERT_TRUE(step);
        seen.insert(step->tableId());
        EXPECT_THAT(faultsInSight(*step), testing::IsEmpty());
    });
    const std::vector<int> ids = tableOf<TutorialTable>().getIds();
    EXPECT_EQ(seen, std::set<int>(ids.begin(), ids.end()));
}

INSTANTIATE_TEST_SUITE_P(Screen, TutorialLayoutTest,
                         testing::ValuesIn(screensOf({eLanguage::En, eLanguage::Jp, eLanguage::Th},
                                                     {Vec2(800, 600), Vec2(1280, 720), Vec2(2560, 1080)})),
                         screenName);

} // namespace
