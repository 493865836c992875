/*
 * Breaks one thing at a time in a copy of the game's tables and strings and checks that the table
 * rules report it. checkWith replaces a single value, runs checkTables over the whole folder and
 * puts the file's text back, so the cases do not affect one another. rowAt gives the prefix by
 * which a fault names a row. The two later tests take away a whole file and a single text.
 */
#include "tools/check/TableRules.h"

#include "engine/system/Files.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using engine::Json;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// A copy of the real tables and strings to break.
class TableRulesTest : public testing::Test {
protected:
    TableRulesTest() { fs::copy(LUREWICK_CONTENT_DIR, m_content, fs::copy_options::recursive); }

    /// The faults with one value of one file replaced.
    std::vector<std::string> checkWith(const std::string& file, const std::string& pointer, const Json& value)
    {
        const std::string path = (m_content / file).string();
        // The argument of value_or is evaluated in any case, so Strings/En.json has to be there
        // whichever file is asked for. A file that does not exist starts from the English texts.
        const std::string original = engine::readFile(path).value_or(*engine::readFile(m_content / "Strings/En.json"));
        Json json = Json::parse(original);
        // A name that the pointer does not find is added, which is how /0/colour puts an unknown
        // column in the first row.
        json[Json::json_pointer(pointer)] = value;
        engine::writeFileAtomically(path, json.dump());
        const auto faults = checkTables(m_content);
        engine::writeFileAtomically(path, original);
        return faults;
    }

    /// The id of the table's row at that index, by which the faults name the row.
    int idAt(const std::string& file, int index) const
    {
        return Json::parse(*engine::readFile(m_content / file)).at(index).at("id").get<int>();
    }

    std::string rowAt(const std::string& file, int index) const
    {
        // A row with the id 7 is named "row 7: ". The id is read from the file, so the cases need
        // not change when the tables' ids do.
        return "row " + std::to_string(idAt(file, index)) + ": ";
    }

    // Declared before m_content, whose initial value is made from it.
    TempFolder m_folder;
    fs::path m_content = m_folder.path() / "content";
};

TEST_F(TableRulesTest, EachBrokenRuleNamesItsFileAndField)
{
    struct Case {
        std::string file;
        std::string pointer;
        Json value;
        std::string fault;
    };
    const std::string fish = "Table/FishTable.json", firstFish = rowAt(fish, 0);
    // Some faults are reported away from the change: giving the second fish the first one's id is
    // reported under that shared id, and moving the second boss quest to map 1 is reported for map
    // 2. The price of 2,000,000,000 still fits a 32-bit int and has to be reported all the same.
    const Case cases[] = {
        {fish, "/0/colour", 1, "colour"},
        {fish, "/1/id", idAt(fish, 0), firstFish + "id:"},
        {fish, "/0/spriteName", "fish_nessie", firstFish + "spriteName:"},
        {fish, "/0/nameId", 99, firstFish + "nameId:"},
        {fish, "/0/habitatMapIds/0", 99, firstFish + "habitatMapIds:"},
        {fish, "/0/power", 1e6, firstFish + "power:"},
        {fish, "/0/price", 2'000'000'000, firstFish + "price:"},
        {fish, "/0/price", -5, firstFish + "price: must not be negative"},
        {fish, "/2/price", "100", rowAt(fish, 2) + "price: must be a number"},
        {fish, "/0/collect", 0, firstFish + "collect: must be at least 1"},
        {fish, "/0/collectTime", -5, firstFish + "collectTime: must be at least 1"},
        {"Table/RodTable.json", "/1/upgradePrice", -1,
         rowAt("Table/RodTable.json", 1) + "upgradePrice: must not be negative"},
        {"Table/ResourceTable.json", "/0/fileName", "Silence", rowAt("Table/ResourceTable.json", 0) + "fileName:"},
        {"Table/CommonTable.json", "/0/value", "21", rowAt("Table/CommonTable.json", 0) + "value:"},
        {"Table/CommonTable.json", "/10/value", "0", rowAt("Table/CommonTable.json", 10) + "value:"},
        {"Table/ReelTable.json", "/2/nextId", 0, rowAt("Table/ReelTable.json", 2) + "nextId:"},
        {"Table/MapTable.json", "/0/openConditionFishId", 0, rowAt("Table/MapTable.json", 0) + "openConditionFishId:"},
        {"Table/DailyReserveTable.json", "/1/nextId", 0, rowAt("Table/DailyReserveTable.json", 1) + "nextId:"},
        {"Table/BossQuestTable.json", "/1/mapId", 1, "mapId: map 2"},
        {"Table/AquariumTable.json", "/0/defaultSlotIds/0", 5,
         rowAt("Table/AquariumTable.json", 0) + "defaultSlotIds:"},
        {"Table/AdsSystemTable.json", "/5/isAffectNoAds", true,
         rowAt("Table/AdsSystemTable.json", 5) + "isAffectNoAds:"},
        {"Table/TutorialTable.json", "/0/isTimeStop", true, rowAt("Table/TutorialTable.json", 0) + "isTimeStop:"},
        {"Strings/En.json", "/2113", "{0} and {1}", "2113:"},
        {"Strings/De.json", "/2183", "Segel setzen?", "2183:"},
        {"Strings/Fr.json", "/2183", "", "2183: is missing"},
        {"Strings/Pt.json", "/2064", "Faltam {0} de ouro.", "2064: writes {0} where the English text writes {0:N0}"},
        {"Strings/Ru.json", "/3454", "Ловит рыбу до ★★★.", "3454: must name the bait's own grade, ★★"},
        {"Strings/En.json", "/3456", "A ★★★★★ bait.", "3456: must name the bait's own grade, ★★★★"},
        {"Strings/En.json", "/3813", "This is your hold. <color=#d9660b>Sell</color> your catch here.",
         "3813: shows a control that a tap does not press, so it must say \"tap to go on\""},
        {"Strings/Jp.json", "/3812", "ときどき<color=#d9660b>ごはん</color>をあげるんじゃぞ。",
         "3812: shows a control"},
        {"Strings/Th.json", "/3819", "ลากไปวางตรงไหนก็ได้", "3819: shows a control"},
    };
    // Each expected fault must be absent here, so one that the content already had cannot pass for
    // the result of a change.
    const auto before = checkTables(m_content);
    for (const Case& broken : cases) {
        // The file and the text must be in the same fault; two faults that hold one each do not
        // match.
        const auto isReported = Contains(AllOf(testing::StartsWith(broken.file), HasSubstr(broken.fault)));
        EXPECT_THAT(before, Not(isReported));
        EXPECT_THAT(checkWith(broken.file, broken.pointer, broken.value), isReported);
    }
}

TEST_F(TableRulesTest, EveryLanguageOfTheGameNeedsItsFile)
{
    fs::remove(m_content / "Strings/Vn.json");
    EXPECT_THAT(checkTables(m_content), Contains(testing::StartsWith("Strings/Vn.json: is missing")));
}

TEST_F(TableRulesTest, EveryTextThatTheCodeNamesIsThere)
{
    // 9006 is named by the code alone, by no table or template.
    const fs::path english = m_content / "Strings/En.json";
    Json texts = Json::parse(*engine::readFile(english));
    // Had the text not been there, removing it would change nothing, so the test stops instead.
    ASSERT_EQ(texts.erase("9006"), 1);
    engine::writeFileAtomically(english, texts.dump());
    EXPECT_THAT(checkTables(m_content), Contains("Strings/En.json: 9006: is missing, and the game names it"));
}

} // namespace
