/*
 * Follows one radar scan from the press to the end of its cooling down, with four fish placed by
 * hand. Two rows of the fish table are altered before the bay is stocked, so that the strengths
 * lie on either side of what the radar can read. A scan is recognised by a time scale of zero, and
 * labels by the effect object under a fish.
 */
#include "engine/ui/WorldText.h"
#include "game/data/tables/FishTable.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/ui/radar/UIFishInfoEffect.h"
#include "game/world/fish/Fish.h"
#include "tests/play/FishingTest.h"

namespace {

class RadarTest : public FishingTest {
protected:
    static int seconds(eCommon id) { return GameTableManager::instance().getCommonIntValue(id); }
    static bool isLabelled(int uid) { return static_cast<bool>(fish(uid).object().getInChildren<UIFishInfoEffect>()); }
    bool isScanning() { return game().state().timeScale == 0; }
};

TEST_F(RadarTest, AScanHoldsTheSeaAndLabelsTheFishInViewAndThenCoolsDown)
{
    // None ever notices the bait, so the cast lasts. A label reads "???" from the rod's power plus the search level on.
    const int beyond = static_cast<int>(user().userRod().power()) +
                       GameTableManager::instance().getCommonIntValue(eCommon::RadarSearchLevel);
    const_cast<FishRow&>(rowOf<FishRow>(101)).power = beyond - 1;
    const_cast<FishRow&>(rowOf<FishRow>(102)).power = beyond;
    // Fish 1, 3 and 4 lie near the boat; fish 2 is put far off to the side, out of view.
    stockBay(nearFish("Sardine", 1, R"("searchDistance": 0)") +
             R"(, "Fish2": {"extends": "Fish/Sardine", "position": [50, -3], "Fish": {"uid": 2}}, )" +
             nearFish("Sardine", 3, R"("searchDistance": 0)") + ", " + nearFish("Goby", 4, R"("searchDistance": 0)"));
    putToSea();
    cast();
    game().wait(4);
    fish(2).object().setActive(true); // As a fish out of sight that is not cruising stays.
    fish(3).object().setActive(false);

    // Each fish that is awake, in view or not, holds back the labels after it by 0.03 s.
    tap("RadarButton");
    std::map<int, double> shownAt;
    // Samples once per frame and keeps the first moment at which a label has any size, since
    // try_emplace ignores later ones.
    for (int frame = 0; frame < 60; ++frame, game().frame())
        for (const int uid : {1, 4})
            if (const auto label = fish(uid).object().getInChildren<UIFishInfoEffect>();
                label && label->object().find("Label")->localScale().x > 0)
                shownAt.try_emplace(uid, game().playedSeconds());
    // Fish 1 and 2 each add 0.03 s before fish 4, while fish 3 is asleep and adds nothing. The
    // tolerance rules out 0.03, were fish 2 skipped, and 0.09, were fish 3 counted.
    EXPECT_NEAR(shownAt[4] - shownAt[1], 0.06, 0.015);
    EXPECT_EQ(fish(1).object().getInChildren<WorldText>()->text(), toText(beyond - 1));
    EXPECT_EQ(fish(4).object().getInChildren<WorldText>()->text(), "???");
    EXPECT_TRUE(isLabelled(1));
    EXPECT_FALSE(isLabelled(2));
    const Vec3 heldAt = fish(1).object().position();
    game().wait(seconds(eCommon::RadarTime) - 2);
    // Two seconds before the scan's time is up, the fish must not have moved at all.
    EXPECT_EQ(fish(1).object().position(), heldAt);
    game().wait(2);
    EXPECT_FALSE(isScanning());
    EXPECT_FALSE(isLabelled(1));

    // The next press comes 3 s before the cooling time has passed since here, and the one after it
    // 0.5 s past that time. The refused press must therefore not start the cooling anew.
    game().wait(seconds(eCommon::RadarCoolTime) - 3);
    tap("RadarButton");
    game().wait(0.5);
    EXPECT_FALSE(isScanning()) << "It is still cooling down";

    game().wait(3);
    tap("RadarButton");
    game().wait(0.5);
    EXPECT_TRUE(isScanning());
    tap("RadarButton");
    game().wait(0.5);
    EXPECT_FALSE(isScanning()) << "A second press ends a scan early";
}

} // namespace
