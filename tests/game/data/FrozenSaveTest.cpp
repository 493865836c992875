#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "services/local/SavedGameFile.h"
#include "tests/game/support/UserTest.h"

#include <nlohmann/json.hpp>

// A save that an earlier release wrote in real play, and what its records hold. Every release must read it as it is.
// docs/player-state.md says how it was made; the test works on a copy.

namespace {

namespace fs = std::filesystem;

const fs::path Frozen = fs::path(LUREWICK_SOURCE_DIR) / "tests/saves/frozen-1";

Json jsonOf(const fs::path& file)
{
    return Json::parse(readFile(file).value());
}

/// How `read`, a record as this release reads and writes it, differs from `stored`, the same record as the frozen save
/// holds it: one line for each member, named by its path within `record`.
void compareMembers(const std::string& path, const Json& stored, const Json& read, std::vector<std::string>& found)
{
    if (stored.is_object() && read.is_object()) {
        for (const auto& [name, value] : stored.items())
            if (!read.contains(name))
                found.push_back(format("{0}.{1} is in the save, but not in what the game reads", path, name));
        for (const auto& [name, value] : read.items()) {
            if (stored.contains(name))
                compareMembers(path + "." + name, stored.at(name), value, found);
            else
                found.push_back(format("{0}.{1} is missing from the save", path, name));
        }
    } else if (stored.is_array() && read.is_array() && stored.size() == read.size()) {
        for (size_t i = 0; i < stored.size(); ++i)
            compareMembers(format("{0}[{1}]", path, i), stored[i], read[i], found);
    } else if (stored != read) {
        found.push_back(format("{0}: expected {1}, read {2}", path, stored.dump(), read.dump()));
    }
}

/// The members in which the records that the game reads differ from those of the frozen save, as
/// "Crew: crewDatas[1].tableId: expected 2, read 0". Both are objects of records by their names.
std::vector<std::string> recordDifferences(const Json& stored, const Json& read)
{
    std::vector<std::string> found;
    for (const auto& [name, record] : stored.items()) {
        if (!read.contains(name)) {
            found.push_back(name + " is not read");
            continue;
        }
        std::vector<std::string> inRecord;
        compareMembers("", record, read.at(name), inRecord);
        for (const std::string& difference : inRecord)
            found.push_back(name + ": " + difference.substr(difference.starts_with(".") ? 1 : 0));
    }
    return found;
}

std::vector<std::string> namesOf(const std::vector<eUserDataKey>& keys)
{
    std::vector<std::string> names;
    for (const eUserDataKey key : keys)
        names.emplace_back(nameOf(key));
    return names;
}

template <class... T>
Json recordsHeld(const UserDataSerializer& records)
{
    Json held = Json::object();
    ((held[nameOf(T::Key)] = Json::parse(toJson(records.getData<T>()))), ...);
    return held;
}

class FrozenSaveTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        relaunchOn([&] {
            for (const fs::directory_entry& file : fs::directory_iterator(dataDir()))
                if (file.path().filename() != "lock")
                    fs::remove_all(file.path());
            fs::copy(Frozen, dataDir(), fs::copy_options::recursive);
        });
    }

    /// The records of the frozen save, decrypted.
    static Json storedRecords()
    {
        Json records = Json::object();
        const Json shown = jsonOf(Frozen / "records.json");
        for (int key = 0; key < UserDataKeyCount; ++key)
            if (const char* name = nameOf(static_cast<eUserDataKey>(key)); shown.contains(name))
                records[name] = shown.at(name);
        return records;
    }

    static Json recordsOf(const UserDataSerializer& records)
    {
        return recordsHeld<UserInfoData, UserCurrencyData, UserOptionItemData, UserChestData, UserCrewData,
                           UserBoatData, UserCarryData, UserQuestData, UserRodData, UserReelData, UserFishLineData,
                           UserAquariumData, UserCatalogData, UserMapData, UserDailyReserveData, UserTutorialData,
                           UserShopFreeGoldData, UserSummonData, UserContinuousLoginBaitData, UserStatusData,
                           UserEventMapData, UserBossQuestData>(records);
    }
};

TEST_F(FrozenSaveTest, EveryRecordIsReadAsItWasStored)
{
    ASSERT_EQ(storedRecords().size(), UserDataKeyCount) << "The frozen save lacks records";
    EXPECT_EQ(app().preferences().recovery(), Preferences::Recovery::None);
    EXPECT_THAT(namesOf(lastLoad().fromBackup), testing::IsEmpty());
    EXPECT_THAT(namesOf(lastLoad().reset), testing::IsEmpty());
    for (int key = 0; key < UserDataKeyCount; ++key) {
        const std::string name = nameOf(static_cast<eUserDataKey>(key));
        EXPECT_FALSE(app().preferences().has(name + ".unreadable")) << name << " was kept aside as unreadable";
    }

    UserDataSerializer records;
    EXPECT_TRUE(records.readAllData().isWhole());
    EXPECT_THAT(recordDifferences(storedRecords(), recordsOf(records)), testing::IsEmpty());
}

TEST_F(FrozenSaveTest, TheCloudSaveLoadsWhole)
{
    const std::string file = readFile(Frozen / "cloud/LurewickData_001.save").value();
    UserDataSerializer records;
    const CloudLoad load = records.setParseCloudData(services::SavedGameFile::parse(file).data);

    ASSERT_TRUE(load);
    EXPECT_THAT(namesOf(load.kept), testing::IsEmpty());
    EXPECT_THAT(recordDifferences(jsonOf(Frozen / "cloud.json"), Json::parse(records.getParseCloudDataToString())),
                testing::IsEmpty());
}

} // namespace
