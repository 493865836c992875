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
    // Neither ever notices the bait, so the cast lasts.
    stockBay(nearFish("Sardine", 1, R"("searchDistance": 0)") +
             R"(, "Far": {"extends": "Fish/Sardine", "position": [50, -3], "Fish": {"uid": 2}})");
    putToSea();
    cast();
    game().wait(4);

    tap("RadarButton");
    game().wait(1);
    EXPECT_TRUE(isLabelled(1));
    EXPECT_FALSE(isLabelled(2));
    const Vec3 heldAt = fish(1).object().position();
    game().wait(seconds(eCommon::RadarTime) - 2);
    EXPECT_EQ(fish(1).object().position(), heldAt);
    game().wait(2);
    EXPECT_FALSE(isScanning());
    EXPECT_FALSE(isLabelled(1));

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
