/*
 * Checks that scenery follows the ground it is built on, first by numbers and then by pixels. One
 * test walks the collider of six maps and compares it with the drawn terrain; the other scatters
 * plants over a sloping line and compares the brightness of picture rows between camera positions.
 * The fixture registers the scenery components in its constructor, because the templates name
 * them.
 */
#include "engine/graphics/scenery/Terrain.h"
#include "engine/physics/Physics.h"
#include "game/world/scenery/Components.h"
#include "tests/engine/graphics/PictureTest.h"

using namespace engine;

namespace {

class SeaFloorTest : public PictureTest {
protected:
    SeaFloorTest() { registerSceneryComponents(); }

    /// The brightness of each row of the last shot, summed over ten columns from `left` on.
    std::vector<int> rowsFrom(int left) const
    {
        std::vector<int> rows(100);
        for (int y = 0; y < 100; ++y)
            for (int x = left; x < left + 10; ++x)
                rows[y] += pixel(x, y)[1];
        return rows;
    }
};

TEST_F(SeaFloorTest, TheHookRestsWhereTheFloorIsDrawn)
{
    for (const std::string ground : {"Bay", "Reef", "Kelp", "Ice", "Volcano", "Abyss"}) {
        const Ref<Object> sand = Template::load("Map/" + ground + "/" + ground + "Floor").instantiate()->find("Sand");
        EXPECT_EQ(sand->layer(), "3DGroundObject");
        const Ref<GroundCollider> collider = sand->get<GroundCollider>();
        EXPECT_GT(collider->bounds().width, 160);
        // The collider's height is optional, so the walk ends at the first x without ground, and
        // the height read in the body has a value.
        for (float x = -25; collider->heightAt(x); x += 0.7f)
            ASSERT_NEAR(sand->get<Terrain>()->heightAt(x), *collider->heightAt(x), 0.15f) << ground << " at " << x;
    }
}

TEST_F(SeaFloorTest, PlantsNeitherPopInAtTheEdgeOfTheViewNorGrowThroughTheirCeiling)
{
    spawn(R"({"Terrain": {"points": [[-10, -4], [10, -2]], "enabled": false},
              "Scatter": {"sprites": ["kelp_stalk_a", "reef_fan"], "ground": ".", "spacing": 1, "size": [1, 2],
                          "sway": 2, "ceiling": 1}})");
    shoot();
    const std::vector<int> inTheMiddle = rowsFrom(40);
    // The ranges are half-open: rows 25 to 44 must all be lit, and rows 61 to 99 must all stay
    // dark.
    EXPECT_THAT(std::vector(inTheMiddle.begin() + 25, inTheMiddle.begin() + 45), testing::Each(testing::Gt(0)));
    EXPECT_THAT(std::vector(inTheMiddle.begin() + 61, inTheMiddle.end()), testing::Each(0));

    // Ten pixels make one unit, so the columns measured at 40 move to 40 - 4 * 10 = 0 or 40 + 5 *
    // 10 = 90. The same plants then stand at the very edge of the view.
    for (const auto& [cameraX, column] : {std::pair{4.f, 0}, {-5.f, 90}}) {
        m_camera->object().setPosition(Vec2(cameraX, 0));
        shoot();
        EXPECT_THAT(rowsFrom(column), testing::Pointwise(testing::DoubleNear(30), inTheMiddle)) << cameraX;
    }
}

} // namespace
