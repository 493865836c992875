/*
 * Proves that content rules fire: each case breaks one real template with a JSON merge patch, runs
 * a checker over the content folder and looks for the expected fault among its messages. The
 * broken template is registered through Template::define under its own path, so the files on disk
 * stay as they are. The cases stand in the Breakages table, and inBay shortens those that change a
 * single child of the bay field.
 */
#include "tools/check/WorldRules.h"

#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "game/Components.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

using engine::Json;

namespace {

struct Breakage {
    std::string path;
    /// Merged over the real template.
    std::string patch;
    // A part of the message is enough, since it is matched as a substring of any one reported
    // fault.
    std::string fault;
};

class WorldRulesTest : public EngineTest, public testing::WithParamInterface<Breakage> {};

// The real content has no faults, or the build would have failed.
TEST_P(WorldRulesTest, ABrokenRuleIsReported)
{
    const auto& [path, patch, fault] = GetParam();
    registerGameComponents();
    Json json = Json::parse(*engine::readFile(LUREWICK_CONTENT_DIR "/" + path + ".json"));
    // A merge patch joins objects key by key, replaces arrays whole and deletes a key whose value
    // is null. Cases use null to take away a child or a component.
    json.merge_patch(Json::parse(patch));
    engine::Template::define(path, json.dump());

    // The start of the path picks the checker, so a case for a template under a new prefix runs
    // checkScenes unless the prefix is added here.
    const bool isWorld = path.starts_with("Map") || path.starts_with("Fish") || path.starts_with("Crew");
    EXPECT_THAT(isWorld ? checkWorld(LUREWICK_CONTENT_DIR) : checkScenes(LUREWICK_CONTENT_DIR),
                testing::Contains(testing::HasSubstr(fault)));
}

// Wraps the patch in two levels of children. Group "Fishes", name "Anchor1" and patch "null" give
// {"children": {"Fishes": {"children": {"Anchor1": null}}}}, which removes that child.
Breakage inBay(const std::string& group, const std::string& name, const std::string& patch, const std::string& fault)
{
    return {"Map/Bay/BayField",
            R"({"children": {")" + group + R"(": {"children": {")" + name + R"(": )" + patch + "}}}}", fault};
}

// GoogleTest finds this overload through the type's namespace and uses it to describe the
// parameter of a test.
void PrintTo(const Breakage& breakage, std::ostream* out)
{
    *out << breakage.fault;
}

const Breakage Breakages[] = {
    inBay("Fishes", "Sardine1", R"({"Fish": {"uid": 2001}})", "ReefField.json: Clownfish1: uid"),
    inBay("Fishes", "Sardine1", R"({"position": [7, -2, 1]})", "Sardine1: must lie at z 0"),
    inBay("Fishes", "Sardine1", R"({"position": [7, -9]})", "Sardine1: must stay above the floor"),
    inBay("Fishes", "Sardine1", R"({"position": [150, -2]})", "Sardine1: is out of reach"),
    inBay("Fishes", "Sardine1", R"({"extends": "Fish/Cod"})", "row 405: habitatMapIds"),
    inBay("Fishes", "Anchor1", "null", "row 802: resId: is placed on no map"),
    inBay("Fishes", "OldWhiskers1", "null", "its boss"),
    inBay("GurnardSummon", "Gurnard1", R"({"extends": "Fish/Goby"})", "summon 111 needs its fish"),
    inBay("Chests", "Silver1", R"({"position": [3, 0.1]})", "Silver1: must lie beyond the first fish"),
    {"Fish/Cod", R"({"children": {"Root/Skeleton/head": {"position": [2, 0]}}})", "Cod: the head must lie within"},
    {"Fish/Fish", R"({"Fish": {"patrolType": 1}})", "Sardine: patrolType"},
    {"Fish/Cod", R"({"Fish": {"followSpeed": -3}})", "Cod: followSpeed must be above 0"},
    {"Fish/Anchor", R"({"Fish": {"patrolRotSpeed": -1}})", "Anchor: patrolRotSpeed must be 0 or more"},
    {"Crew/Crew", R"({"Skeleton": {"clips": {"casting": {"events": null}}}})", "must fire \"casting\""},
    {"Effect/QuestionEffect", R"({"scale": 2})", "QuestionEffect: a pooled root must have scale 1"},
    {"Scenes/Pools", R"({"GamePoolManager": {"gamePools": [{"resPath": "Fish/Cod"}]}})", "Cod: maxCount"},
    {"Scenes/Pools", R"({"GamePoolManager": {"gamePools": []}})", "Fish/Cod: needs a pool"},
    {"UI/Window/UISellWindow/UISellWindow", R"({"active": false})", "UISellWindow: a window's root must be active"},
    {"UI/Window/UISellWindow/UISellWindow", R"({"UISellWindow": null})", "UISellWindow: must carry the window class"},
    {"Scenes/Logo", R"({"children": {"RootCanvas": {"tag": "Other"}}})", "Logo: needs one canvas"},
};

INSTANTIATE_TEST_SUITE_P(Content, WorldRulesTest, testing::ValuesIn(Breakages));

} // namespace
