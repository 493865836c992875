/*
 * Summons a fish from the book, then either catches it or lets its time run out. The constructor
 * prepares the bay and the player before any test begins, and summon() goes from the book to the
 * reveal, which a test then watches or skips. Both tests compare the screen with the summon
 * manager's state and with the fish itself.
 */
#include "engine/graphics/Camera.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/Player.h"
#include "tests/play/FishingTest.h"

namespace {

constexpr int Gurnard = 111;
// The id by which fish() finds this one in the bay; the table id above tells its kind.
constexpr int GurnardUid = 1;

/// A player who has earned the bay's first summon, whose fish appears within a cast of the port.
class SummonTest : public FishingTest {
protected:
    // The bay is stocked before putToSea(), so the fish is there when the scene is entered.
    SummonTest()
    {
        stockBay(R"("Summon": {"FishingFieldSummonGroup": {"summonTableId": 111}, "children": {)" +
                 nearFish("Gurnard", GurnardUid, R"("summonTableId": 111)") + "}}");
        // Counts each required fish as often as its row asks, which fulfils every condition of the
        // group.
        for (const NormalSummonRow* row : tableOf<NormalSummonTable>().getMapByRows(1))
            for (int i = 0; i < row->maxConditionCount; ++i)
                user().userSummon().setConditionCount(row->conditionFishLinkId);
        // Takes the finished summons off the queue until it returns 0, so that none is left to be
        // announced during a test.
        while (user().userSummon().dequeueCompleteFish() != 0) {
        }
        // Upgrades the rod until the player's power is at least that of the fish.
        while (user().userStatus().power() < rowOf<FishRow>(Gurnard).power)
            user().userRod().upgrade();
        putToSea();
        user().userStatus().setBaitSize(rowOf<FishRow>(Gurnard).eSizeType);
    }

    /// The usable ones, from the top.
    std::vector<Vec2> summonButtons()
    {
        std::vector<Vec2> found;
        for (const auto& control : game().controls())
            if (control.name == "SummonButton")
                found.push_back(control.position);
        return found;
    }

    void summon()
    {
        tap("BookButton");
        tap("SummonTab");
        game().wait(0.6);
        // Takes the topmost button; with none there, at() throws and ends the test.
        game().tap(summonButtons().at(0));
        tap("YesButton");
        awaitWindow("UIObserveSummonWindow");
    }

    static float duration() { return rowOf<SummonRow>(Gurnard).duration; }
    static bool isSummoned() { return SummonManager::instance().isCurSummoned(); }
};

TEST_F(SummonTest, ASummonedFishIsRevealedAndCaught)
{
    EXPECT_FALSE(fish(GurnardUid).isSummoned());
    summon();
    putToSea();
    EXPECT_TRUE(shows("Butterfly Gurnard"));
    EXPECT_TRUE(shows("2:59")) << "The reveal costs the player no time";

    cast();
    tap("SummonTimer");
    game().wait(0.5);
    EXPECT_THAT(game().state().windows, testing::IsEmpty()) << "The book stays shut during a cast";
    awaitBite();
    reelIn();
    tap("KeepButton");
    await("the fish in the hold", [] { return user().userCarry().count() == 1; });

    EXPECT_EQ(user().userCarry().carries().front()->fishTableId, Gurnard);
    EXPECT_FALSE(isSummoned());
    game().wait(1);
    EXPECT_FALSE(shows("Butterfly Gurnard"));
}

TEST_F(SummonTest, ASkippedRevealEndsAsTheWholeOneAndTheFishIsMissed)
{
    summon();
    tap("SkipButton");
    putToSea();
    game().wait(2);
    EXPECT_TRUE(fish(GurnardUid).isSummoned());
    // Only the flat position is compared, as the camera stands at another depth.
    const Vec2 camera = PlayScene::current()->cameraController().mainCamera().object().position();
    EXPECT_LT(glm::distance(camera, Vec2(player().defaultCameraDummy().position())), 0.3f);

    tap("SummonTimer");
    awaitWindow("UIBookWindow");
    game().wait(0.5);
    EXPECT_TRUE(shows("Time left"));
    EXPECT_THAT(summonButtons(), testing::IsEmpty()) << "One summon at a time";
    game().back();
    // The wait may last as long as the summon does.
    await(
        "the fish to leave", [] { return !isSummoned(); }, duration());
    game().wait(3);
    EXPECT_FALSE(fish(GurnardUid).isSummoned());
    EXPECT_FALSE(game().findControl("SummonTimer"));

    tap("BookButton");
    tap("SummonTab");
    game().wait(0.6);
    EXPECT_TRUE(shows("0/5")) << "It must be earned again";
    EXPECT_EQ(summonButtons().size(), 1u);
}

} // namespace
