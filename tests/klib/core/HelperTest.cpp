/*
 * Checks the library's helpers for geometry, flight paths, chance, text, dates, files, objects and
 * downloads. Most tests call a static function and compare its result with a value worked out by
 * hand. The others need the running engine: dates follow a clock the test sets, files go under the
 * test's data folder, and a download completes while frames run against a local server.
 */
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "klib/core/helper/AnimationHelper.h"
#include "klib/core/helper/EngineHelper.h"
#include "klib/core/helper/FileHelper.h"
#include "klib/core/helper/SystemHelper.h"
#include "klib/core/math/HelperTrajectory.h"
#include "klib/core/math/MathHelper.h"
#include "klib/core/math/ProbabilityHelper.h"
#include "klib/core/math/SystemRandom.h"
#include "tests/klib/KLibTest.h"
#include "tests/support/TestServer.h"

#include <thread>

using namespace KLib;
using testing::ElementsAre;

namespace {

using MathHelperTest = KLibTest;
using HelperTest = KLibTest;

TEST_F(MathHelperTest, SegmentsIntersectOnlyWhereTheyMeet)
{
    const Vec3 a1(0), a2(4, 3, 0);
    float dist = -1;
    Vec3 point(0);
    // The segments cross when seen in x and z, and the height comes from the first one. It is 5
    // long and is met a quarter of the way along, at (1, 0.75, 0), so the distance is 0.25 * 5 =
    // 1.25.
    ASSERT_TRUE(MathHelper::LineIntersection(a1, a2, {1, 0, -1}, {1, 0, 3}, dist, point));
    EXPECT_EQ(point, Vec3(1, 0.75f, 0));
    EXPECT_EQ(dist, 1.25f);

    // Meeting just at an end does not count, while overlapping in line does. The distance is 0 in
    // all five cases, also in the one that meets.
    const std::tuple<const char*, Vec3, Vec3, bool> cases[] = {{"touches an end", {4, 0, -1}, {4, 0, 1}, false},
                                                               {"stops short", {1, 0, 1}, {1, 0, 2}, false},
                                                               {"parallel", {0, 0, 1}, {4, 0, 1}, false},
                                                               {"in line, apart", {5, 0, 0}, {6, 0, 0}, false},
                                                               {"in line, overlapping", {3, 0, 0}, {6, 0, 0}, true}};
    for (const auto& [name, b1, b2, meets] : cases) {
        EXPECT_EQ(MathHelper::LineIntersection(a1, a2, b1, b2, dist, point), meets) << name;
        EXPECT_EQ(dist, 0) << name;
    }
}

TEST_F(MathHelperTest, AFlightLandsOnItsTargetOnEitherSide)
{
    using namespace HelperTrajectory;
    const Vec3 start(1, 2, 0);
    // One target lies lower and to the right, the other higher and to the left, where the
    // horizontal speed is negative.
    for (const Vec3 target : {Vec3(21, 0, 0), Vec3(-9, 3, 0)}) {
        const Vec3 velocity = GetVelocityWithAngleAndTarget(start, target, 60);
        // The angle rises from the horizontal.
        EXPECT_NEAR(std::atan2(velocity.y, std::abs(velocity.x)) * RadToDeg, 60, 0.01f);
        const float time = TimeToReachTarget(velocity, 60, start.y, target.y);
        const std::vector<Vec3> path = GetTrajectoryPath(velocity, start, 10, time);
        ASSERT_EQ(path.size(), 10u);
        EXPECT_EQ(path.front(), start);
        // The ten points include both ends, so the last one is the position at the full flight
        // time.
        EXPECT_LT(glm::distance(path.back(), target), 1e-3f);
        // The same speed reaches the target at two angles; with true the result is the steeper
        // one, here 60.
        EXPECT_NEAR(GetAngle(glm::length(velocity), start, target, true), 60, 0.01f);
        EXPECT_NEAR(GetMaxRange(velocity, 60, start.y, target.y), std::abs(target.x - start.x), 1e-3f);
        EXPECT_NEAR(TimeToReachApex(velocity, 60), velocity.y / 9.81f, 1e-4f);
    }
}

TEST_F(MathHelperTest, RandomRangesExcludeTheirMaximum)
{
    std::set<int> drawn;
    // At 1048576 neighbouring floats are 0.125 apart, so adding 0.95 would round up to the
    // excluded maximum. Over 200 draws each of the three integers is all but certain to turn up.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(SystemRandom::range(-1, 2));
        // Where a float is coarser than a millionth, the last steps round, but not up to the maximum.
        for (const float min : {3000.f, 1048576.f})
            EXPECT_THAT(SystemRandom::range(min, min + 1), testing::AllOf(testing::Ge(min), testing::Lt(min + 1)));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(SystemRandom::range(3, 3), 3);
    EXPECT_EQ(SystemRandom::range(0.5f, 0.5f), 0.5f);
    EXPECT_THROW(SystemRandom::range(-1), std::invalid_argument);
}

TEST_F(MathHelperTest, SelectorFollowsItsWeights)
{
    ProbabilityHelper::Selector selector;
    EXPECT_EQ(selector.selectId(), 0);
    selector.add(1, 1);
    selector.add(2, 3);
    selector.add(3, 0);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[selector.selectId()];
    // The sum shows that id 3, with weight 0, is not drawn once.
    EXPECT_EQ(counts[1] + counts[2], 4000);
    // A weight of 3 out of 4 gives 3000 of 4000 draws. The standard deviation is about 27, so 120
    // leaves more than four of them.
    EXPECT_NEAR(counts[2], 3000, 120);
}

TEST_F(HelperTest, SplittingKeepsEmptyPieces)
{
    using SystemHelper::fsplit;
    EXPECT_THAT(fsplit("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(fsplit("", ','), ElementsAre(""));
    EXPECT_THAT(fsplit("a::b", "::"), ElementsAre("a", "b"));
    // With a list of separators, the comma is left alone here although it is in the list.
    EXPECT_THAT(fsplit("a,b;c", std::vector<std::string_view>{";", ","}), ElementsAre("a,b", "c"));
    EXPECT_THAT(fsplit("ab", ""), ElementsAre("ab"));
}

TEST_F(HelperTest, DatesFollowTheDeviceClock)
{
    // This is a Saturday at 23:00. Two hours later it is Sunday, which already counts as week 2,
    // so weeks start on Sunday.
    const DateTime now(2026, 1, 3, 23, 0, 0);
    timeSource().setSystemTime(now);
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 1);
    EXPECT_TRUE(SystemHelper::isCoolTime(now.ticks()));
    timeSource().advance(TimeSpan::fromHours(2));
    EXPECT_EQ(SystemHelper::getWeekOfYear(), 2);
    EXPECT_FALSE(SystemHelper::isCoolTime(now.ticks()));

    // The text puts the month first, and the difference is taken from the time passed in, not from
    // the clock, which has moved on by two hours.
    EXPECT_EQ(SystemHelper::getRemainSecondFromNow("01/03/2026 23:01:30", now), 90);
    EXPECT_EQ(SystemHelper::getRemainSecondFromNow("", now), 0);
    // 3725 is 1 * 3600 + 2 * 60 + 5.
    const auto [h, m, s] = SystemHelper::secondToTime(3725);
    EXPECT_THAT((std::array{h, m, s}), ElementsAre(1, 2, 5));
}

TEST_F(HelperTest, TracesListsAndMaps)
{
    SystemHelper::toStr("ids", std::vector{1, 2}, "|");
    SystemHelper::toStr("prices", std::map<int, float>{{1, 2.5f}});
    EXPECT_TRUE(logged("ids : 1 | 2 | "));
    EXPECT_TRUE(logged("prices : 1, 2.5 / "));
    EXPECT_EQ(SystemHelper::toStr(1'000'000, true), "1,000,000");
}

TEST_F(HelperTest, JoinsPathsAndListsFiles)
{
    EXPECT_EQ(FileHelper::combine("a", "b"), "a/b");
    EXPECT_EQ(FileHelper::combine("a/", "b"), "a/b");
    // A second part that starts with a slash replaces the first instead of being joined to it.
    EXPECT_EQ(FileHelper::combine("a", "/b"), "/b");
    for (const char* name : {"shots/a.png", "shots/b.meta", "shots/deeper/c.png"})
        writeFileAtomically(FileHelper::makePersistentDataPath(name), "x");
    // The name comes back without its extension; the excluded .meta file and the deeper folder are
    // left out.
    EXPECT_THAT(FileHelper::getFiles(dataDir() / "shots", true, {".meta"}), ElementsAre("a"));
}

TEST_F(HelperTest, FindsComponentsAndClipsByName)
{
    const Ref<Object> root = spawn(R"({"children": {"A": {"Animator": {}},
        "B": {"active": false, "children": {"C": {"Animator": {}}}}}})");
    // C is found although its parent B is inactive, while the count of active animators below
    // includes just A.
    const Ref<Animator> hidden = EngineHelper::findChildComponent<Animator>(root, "C");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(AnimationHelper::getLength(*hidden, "swim"), 0);
    EXPECT_EQ(EngineHelper::getActiveInChildren<Animator>(*root).size(), 1u);
    EngineHelper::setLayer(root, "Fish");
    EXPECT_EQ(hidden->object().layer(), "Fish");
}

TEST_F(HelperTest, ADownloadGivesASpriteOrNothing)
{
    test::TestServer server;
    server.reply("/icon", Picture{2, 1, std::vector<std::uint8_t>(8, 255)}.encodePng());
    server.reply("/text", "hello");
    Component& host = Object::create("Host").add<Component>();
    const auto download = [&](const std::string& url) {
        // The outer optional tells "no answer yet" from an answer with an empty sprite, which is
        // also a valid result here.
        std::optional<Sprite> result;
        EngineHelper::downloadTexture(host, url, [&](Sprite sprite) { result = sprite; });
        // Frames have to keep running for the answer to arrive. With a sleep of at least 1 ms
        // each, 20,000 of them allow at least 20 seconds before value() throws.
        for (int frame = 0; !result && frame < 20'000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runFrames();
        }
        return result.value();
    };
    EXPECT_EQ(download(server.url("/icon")).size(), Vec2(2, 1));
    EXPECT_FALSE(download(""));
    EXPECT_FALSE(download(server.url("/text")));
    EXPECT_FALSE(download(server.url("/missing")));
    EXPECT_EQ(takeErrors().size(), 2u);
}

} // namespace
