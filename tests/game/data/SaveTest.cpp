#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/scenes/DamagedSaveNotice.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/text/StringHelper.h"
#include "klib/core/data/AES.h"
#include "klib/core/data/Base64.h"
#include "tests/game/support/UserTest.h"

#include <span>

namespace {

using Records = std::map<std::string, std::string>;

/// The first member of `written` that `given` lacks, as its path, or empty. Only the crew's equipped id may be lacking.
std::string lackedMember(const Json& given, const Json& written, const std::string& path = "")
{
    if (given.is_object() && written.is_object()) {
        for (const auto& [name, value] : written.items()) {
            const std::string at = path.empty() ? name : path + "." + name;
            if (!given.contains(name)) {
                if (name != "m_equipId")
                    return at + " is missing";
            } else if (std::string lacked = lackedMember(given[name], value, at); !lacked.empty()) {
                return lacked;
            }
        }
    } else if (given.is_array() && written.is_array()) {
        for (size_t i = 0; i < std::min(given.size(), written.size()); ++i)
            if (std::string lacked = lackedMember(given[i], written[i], format("{0}[{1}]", path, i)); !lacked.empty())
                return lacked;
    }
    return {};
}

struct Update;

class SaveTest : public UserTest {
protected:
    Records storedRecords()
    {
        Records records;
        for (int i = 0; i < UserDataKeyCount; ++i) {
            const char* key = nameOf(static_cast<eUserDataKey>(i));
            records[key] = storedJson(key);
        }
        return records;
    }

    /// What is in memory, rather than what was last saved.
    Records state()
    {
        user().saveAll();
        return storedRecords();
    }

    /// Changes something in every record, each time through the operation that the game uses.
    void play()
    {
        User& u = user();
        u.userInfo().setActiveSE(false);
        u.userInfo().addCaughtFishCount();
        u.userCurrency().increaseGold(5'000'000'000);
        u.userOptionItem().acquire(2, 3);
        u.userOptionItem().equip(eAbilityType::BaitGuard, 2);
        u.userChest().setOpened(u.userChest().acquireChest(2, 0, 750), true);
        u.userCrew().acquire(2);
        u.userCrew().equip(2);
        u.userBoat().acquire(2);
        u.userCarry().addFish(102);
        u.userCarry().addFish(101);
        u.userQuest().addFishId(101);
        u.userRod().upgrade();
        u.userReel().upgrade();
        u.userFishLine().upgrade();
        u.userAquarium().addFish(1, 101);
        u.userAquarium().setSlotFishPos(1, 1, {1.238f, -0.456f, 2});
        u.userAquarium().addFish(1, 102);
        u.userAquarium().reviveScheduler(1);
        u.userCatalog().addFish(102);
        u.userMap().acquire(2);
        u.userMap().setCurMapId(2);
        u.userDailyReserve().reserve();
        u.userTutorial().complete(200);
        scheduler().CreateScheduler(eScheduler::AdsShop, 2, TimeHelper::now(), TimeSpan::fromMinutes(10));
        scheduler().saveShopScheduler();
        u.userSummon().setConditionCount(104);
        u.userContinuousLoginBait().doneLogin();
        u.userEventMap().startEvent();
        u.userEventMap().addFish(77);
        u.userEventMap().saveData();
        u.userBossQuest().setHuntedByFish(120);
    }

    /// Starts `played`, a save of the game's own, with the tables as `update` leaves them; `blob` is a cloud save of
    /// it, and `earlierTables` puts back the tables that it was made with.
    void expectUpdate(const Update& update, const Records& played, const std::string& blob,
                      const Action& earlierTables = {});
};

class SmallSaveTest : public SaveTest {
    void SetUp() override
    {
        defineTable("OptionItem", R"([{"id":1,"maxCount":9,"eAbilityType":1},{"id":2,"maxCount":9,"eAbilityType":1}])");
        defineTable("Quest",
                    R"([{"id":1,"fishIds":[101,102],"mapId":1},{"id":2,"eQuestSlot":1,"fishIds":[108],"mapId":1}])");
        defineTable("Tutorial", R"([{"id":1},{"id":200}])");
        defineTable("NormalSummon", R"([{"id":4,"summonLinkId":111,"conditionFishLinkId":104,"maxConditionCount":5}])");
        defineTable("BossQuest", R"([{"id":3,"fishId":120},{"id":4,"fishId":220}])");
        defineTable("Aquarium", R"([{"id":1,"defaultSlotIds":[1,2,3],"maxSafeGold":100,"feedTime":60}])");
        defineTable("Common", R"([{"id":1,"value":"3"},{"id":2,"value":"3"},{"id":3,"value":"5"},{"id":9,"value":"8"},
                                  {"id":10,"value":"240"},{"id":11,"value":"100"}])");
        SaveTest::SetUp();
    }
};

TEST_F(SmallSaveTest, EveryRecordHasItsFixedJson)
{
    play();

    const Records expected = {
        {"Info", R"({"isActiveBgm":true,"isActiveSE":false,"isAskReview":false,"isNoAds":false,"caughtFishCount":1,)"
                 R"("isShowCartoon":false,"isActiveVibration":true})"},
        {"Currency", R"({"gold":5000000100})"},
        {"OptionItem", R"({"items":[{"tableId":1,"count":0,"isEquip":false,"isNewAcquired":false},)"
                       R"({"tableId":2,"count":3,"isEquip":true,"isNewAcquired":true}]})"},
        {"Chest", R"({"chestDatas":[{"tableId":2,"itemId":0,"rewardCount":750,"isOpened":true}]})"},
        {"Crew", R"({"m_equipId":2,"crewDatas":[{"tableId":1},{"tableId":2}]})"},
        {"Boat", R"({"equipId":1,"boatDatas":[{"tableId":1},{"tableId":2}]})"},
        {"Carry", R"({"carryDatas":[102,101]})"},
        {"Quest", R"({"quests":[{"tableId":1,"questSlot":0,"completeFishIds":[101]},)"
                  R"({"tableId":2,"questSlot":1,"completeFishIds":[]}]})"},
        {"Rod", R"({"tableId":2})"},
        {"Reel", R"({"tableId":2})"},
        {"FishLine", R"({"tableId":2})"},
        {"Aquarium", R"({"aquariumDatas":[{"tableId":1,"slotCount":3,"safeGold":0,)"
                     R"("feedSchedulerTime":"01/05/2026 09:00:00","fishDatas":[)"
                     R"({"fishId":101,"fishEndStartSchedulerTime":"01/05/2026 09:00:00",)"
                     R"("fishCollectFinalSchedulerTime":"01/05/2026 09:00:00",)"
                     R"("aquariumPos":{"x":1.23,"y":-0.45,"z":2.0}},)"
                     R"({"fishId":102,"fishEndStartSchedulerTime":"01/05/2026 09:00:00",)"
                     R"("fishCollectFinalSchedulerTime":"01/05/2026 09:00:00","aquariumPos":null}]}]})"},
        {"Catalog", R"({"fishIds":[102]})"},
        {"Map", R"({"mapDatas":[{"tableId":1,"isEntry":true},{"tableId":2,"isEntry":false}],"curMapId":2})"},
        {"DailyReserve", R"({"curTableId":2,"reserveEndTime":"01/06/2026 04:00:00","isGetReward":false})"},
        {"Tutorial", R"({"isDoneReelTutorial":false,)"
                     R"("tutorialDatas":[{"tableId":1,"isClear":false},{"tableId":200,"isClear":true}]})"},
        {"ShopFreeGold", R"({"startTime":"01/05/2026 09:00:00"})"},
        {"Summon", R"({"summonDatas":[{"tableId":4,"conditionCount":1}]})"},
        {"ContinuousLoginBait", R"({"day":1,"nextLoginTime":"01/06/2026 04:00:00"})"},
        {"Status", R"({"defulatBaitSize":0})"},
        {"EventMap", R"({"fishUIds":[77],"admissionCount":1,"startTime":"01/05/2026 09:00:00"})"},
        {"BossQuest", R"({"bossQuestDatas":[{"tableId":3,"isHunted":true,"isRewarded":false}]})"},
    };
    for (const auto& [key, json] : storedRecords())
        EXPECT_EQ(json, expected.at(key)) << key;
}

TEST_F(SaveTest, EveryChangeIsSavedAtOnceAndComesBack)
{
    play();
    const Records saved = storedRecords();
    EXPECT_EQ(state(), saved);
    const float length = user().userStatus().length();

    relaunch();

    EXPECT_EQ(state(), saved);
    EXPECT_EQ(user().userStatus().length(), length);
}

/// A start that resets one record stores every other back, with each member as it was read, also those that the game
/// itself never changes.
TEST_F(SaveTest, ARecordThatStartsOverStoresTheOthersBackAsTheyWereRead)
{
    const std::int64_t startingGold = user().userCurrency().gold();
    play();
    // What play leaves at its default, set as a save may hold it. The default bait grade is not among them: it follows
    // the login streak, whatever the record says.
    const std::vector<std::tuple<const char*, const char*, Json>> otherwise{
        {"Info", "/isActiveBgm", false},
        {"Info", "/isAskReview", true},
        {"Info", "/isNoAds", true},
        {"Info", "/isShowCartoon", true},
        {"Info", "/isActiveVibration", false},
        {"Chest", "/chestDatas/0/itemId", 2},
        {"Boat", "/equipId", 2},
        {"Aquarium", "/aquariumDatas/0/safeGold", 40},
        {"Map", "/mapDatas/1/isEntry", true},
        {"DailyReserve", "/isGetReward", true},
        {"Tutorial", "/isDoneReelTutorial", true},
        {"BossQuest", "/bossQuestDatas/0/isRewarded", true},
    };
    std::map<std::string, Json> records;
    for (const auto& [key, json] : state())
        records[key] = Json::parse(json);
    for (const auto& [key, member, value] : otherwise) {
        ASSERT_TRUE(records.at(key).contains(Json::json_pointer(member))) << key << member;
        records.at(key)[Json::json_pointer(member)] = value;
    }

    relaunch({}, [&] {
        // Laid out otherwise than the game writes, so that only a record stored anew reads back as written.
        for (const auto& [key, json] : records)
            storeJson(key, json.dump(1));
        app().preferences().setString("Currency", "not even Base64!");
    });
    EXPECT_TRUE(takeError("is unreadable"));

    records["Currency"] = {{"gold", startingGold}};
    for (const auto& [key, json] : storedRecords())
        EXPECT_EQ(json, records.at(key).dump()) << key;
}

TEST_F(SaveTest, ARecordEncryptedByOpensslLoads)
{
    const auto hex = [](const std::string& base64) {
        std::string digits;
        const std::string bytes = KLib::decodeBase64(base64).value();
        for (unsigned char byte : bytes)
            digits += format("{0:X2}", byte);
        return digits;
    };
    const std::string file = (dataDir() / "record").string();
    writeFileAtomically(file, R"({ "later": [1], "gold": 9007199254740993 })");
    const std::string command = format("openssl enc -aes-256-cbc -a -A -K {0} -iv {1} -in '{2}' -out '{2}.enc'",
                                       hex(GameConstants::AESKey()), hex(GameConstants::AESIv()), file);
    ASSERT_EQ(std::system(command.c_str()), 0);

    relaunch({}, [&] { app().preferences().setString("Currency", readFile(file + ".enc").value()); });

    EXPECT_EQ(user().userCurrency().gold(), 9007199254740993);
}

TEST_F(SaveTest, OneDamagedRecordLeavesTheOthersAlone)
{
    play();
    const Records good = state();
    const std::string unknownIds = R"({"tableId":999,"equipId":999,"m_equipId":999,"curMapId":999,"curTableId":999,
        "day":-5,"defulatBaitSize":99,"carryDatas":[999],"fishIds":[999],"items":[{"tableId":999,"count":1,"isEquip":true}],
        "chestDatas":[{"tableId":999},{"tableId":1,"itemId":999}],"crewDatas":[{"tableId":999}],"boatDatas":[{"tableId":999}],
        "quests":[{"tableId":999,"questSlot":0},{"tableId":1,"questSlot":9}],"mapDatas":[{"tableId":999}],
        "tutorialDatas":[{"tableId":999,"isClear":true}],"summonDatas":[{"tableId":999}],"bossQuestDatas":[{"tableId":999}],
        "startTime":"noon","reserveEndTime":"noon","nextLoginTime":"noon","aquariumDatas":[{"tableId":999},
        {"tableId":1,"slotCount":999,"feedSchedulerTime":"noon","fishDatas":[{"fishId":999},
        {"fishId":101,"fishEndStartSchedulerTime":"noon","fishCollectFinalSchedulerTime":"noon"}]}]})";
    const std::string nulls = R"({"items":null,"chestDatas":[null],"crewDatas":null,"boatDatas":null,"carryDatas":null,
        "quests":null,"aquariumDatas":[{"tableId":1,"fishDatas":null}],"fishIds":null,"mapDatas":null,"startTime":null,
        "tutorialDatas":null,"summonDatas":null,"fishUIds":null,"bossQuestDatas":null,"reserveEndTime":null})";
    const std::string wrongTypes = R"({"isNoAds":[],"gold":"much","tableId":{},"items":7,"day":1.5,"startTime":3})";

    for (const auto& [key, original] : good) {
        for (const std::string& damage : {unknownIds, nulls, wrongTypes, std::string("null"), std::string("[{")}) {
            SCOPED_TRACE(key + ": " + damage.substr(0, 24));
            for (const auto& [other, json] : good)
                storeJson(other, other == key ? damage : json);
            scheduler().Dispose();
            UserDataSerializer records;
            records.readAllData();
            takeError("is unreadable");
            user().deserialize(records);

            // Whatever was loaded, the game's own readers must get on with it.
            EXPECT_TRUE(tryRowOf<MapRow>(user().userMap().curMapId()));
            EXPECT_TRUE(tryRowOf<DailyReserveRow>(user().userDailyReserve().curTableId()));
            EXPECT_TRUE(tryRowOf<QuestRow>(user().userQuest().getQuestId(eQuestSlot::Normal)));
            EXPECT_TRUE(tryRowOf<QuestRow>(user().userQuest().getQuestId(eQuestSlot::Hard)));
            EXPECT_GT(user().userStatus().power(), 0);
            EXPECT_GE(user().userCarry().getPrice(), 0);
            for (const auto& [uid, chest] : user().userChest().chests())
                EXPECT_TRUE(tryRowOf<ChestRow>(chest.tableId) && chest.itemId == 0);
            for (const auto& [id, slot] : user().userAquarium().getSlots(1))
                EXPECT_TRUE(slot.fishId == 0 || tryRowOf<FishRow>(slot.fishId));

            Records after = state();
            after[key] = original;
            EXPECT_EQ(after, good);
        }
    }
}

TEST_F(SaveTest, AnUnreadableRecordIsKeptAside)
{
    const std::int64_t defaultGold = user().userCurrency().gold();
    play();
    std::string brokenJson;
    relaunch({}, [&] {
        app().preferences().setString("Currency", "not even Base64!");
        storeJson("Rod", R"({"tableId":"two"})");
        brokenJson = app().preferences().getString("Rod");
    });
    EXPECT_EQ(takeErrors().size(), 2u);
    EXPECT_EQ(user().userCurrency().gold(), defaultGold);
    // What starts over is stored at once, so the next start reads it well.
    EXPECT_EQ(storedJson("Currency"), format(R"({{"gold":{0}}})", defaultGold));
    EXPECT_EQ(storedJson("Rod"), R"({"tableId":1})");
    EXPECT_EQ(user().userReel().level(), 2);

    relaunch();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    EXPECT_EQ(app().preferences().getString("Currency.unreadable"), "not even Base64!");
    EXPECT_EQ(app().preferences().getString("Rod.unreadable"), brokenJson);
}

TEST_F(SaveTest, AnUnreadableRecordComesBackFromTheBackup)
{
    play();
    const Records good = state();
    relaunch();
    app().preferences().setString("Currency", "not even Base64!");
    storeJson("Reel", R"({"tableId":"two"})");

    relaunch();
    EXPECT_EQ(takeErrors().size(), 2u);
    // By now the backup holds the damage, so the mended records must have been saved.
    relaunch();

    EXPECT_EQ(state().at("Currency"), good.at("Currency"));
    EXPECT_EQ(state().at("Reel"), good.at("Reel"));
}

TEST_F(SaveTest, AFailedEncryptionKeepsTheOldRecord)
{
    const std::string before = app().preferences().getString("Currency");
    restart();
    Assets::define("Settings/Cipher", ".json", R"({"key": "AAAA", "iv": "AAAA"})");

    UserDataSerializer().setData<UserCurrencyData>(std::make_shared<UserCurrencyData::Data>());

    EXPECT_TRUE(takeError("could not be encrypted"));
    EXPECT_EQ(app().preferences().getString("Currency"), before);
}

TEST_F(SaveTest, TheCloudBlobReplacesWhatItCarriesAndNothingElse)
{
    UserDataSerializer fresh;
    fresh.readAllData();
    const Records beginning = storedRecords();
    const std::string blob = fresh.getParseCloudDataToByte();
    EXPECT_THAT(
        fresh.getParseCloudDataToString(),
        testing::ContainsRegex(
            R"(^\{"formatVersion":1,"userInfoData":.*"userShopFreeGold":.*"userStatusData":.*"userContinuousLoginBaitData":)"));
    play();
    const Records played = storedRecords();

    UserDataSerializer cloud;
    EXPECT_FALSE(cloud.setParseCloudData("garbage"));
    EXPECT_FALSE(cloud.setParseCloudDataFromString("[]"));
    EXPECT_FALSE(cloud.setParseCloudDataFromString(R"({"userBoatData":null,"userRodData":7})"));
    takeErrors();
    EXPECT_EQ(storedRecords(), played);

    // A member that is null, missing or no record of its kind leaves that record as it is, and the others load.
    scheduler().Dispose();
    ASSERT_TRUE(cloud.setParseCloudDataFromString(
        R"({"userCurrencyData":{"gold":1},"userRodData":7,"userBoatData":null,"userReelData":{"tableId":"x"}})"));
    user().deserialize(cloud, true);
    Records partly = played;
    partly["Currency"] = R"({"gold":1})";
    EXPECT_EQ(storedRecords(), partly);
    EXPECT_EQ(state(), partly);
    EXPECT_TRUE(user().userBoat().isAcquired(2));

    scheduler().Dispose();
    ASSERT_TRUE(cloud.setParseCloudData(blob));
    user().deserialize(cloud, true);
    EXPECT_EQ(storedRecords(), beginning);
    // A tutorial step that was cleared in this run is not shown again.
    Records expected = beginning;
    expected["Tutorial"] = played.at("Tutorial");
    EXPECT_EQ(state(), expected);
}

/// One case of each rule of what the game writes. Such a record in the cloud blob replaces nothing, and the load names
/// it; the same record saved here is as unreadable as a damaged one, so the backup's copy takes its place.
TEST_F(SaveTest, ARecordThatTheGameCouldNotHaveWrittenReplacesNothing)
{
    play();
    // The first start writes the backup, which the second reads.
    relaunch();
    relaunch();
    const Records played = storedRecords();
    UserDataSerializer own;
    own.readAllData();
    const Json blob = Json::parse(own.getParseCloudDataToString());
    const auto names = [](const std::vector<eUserDataKey>& keys) {
        std::vector<std::string> named;
        for (const eUserDataKey key : keys)
            named.emplace_back(nameOf(key));
        return named;
    };

    /// A member at a path within the record, and its value or nothing for one left out.
    using Edit = std::pair<std::string, std::optional<Json>>;
    const std::vector<std::tuple<std::string, std::string, std::vector<Edit>>> cases{
        {"the gold left out", "Currency", {{"/gold", std::nullopt}}},
        {"a negative gold", "Currency", {{"/gold", -5}}},
        {"a negative count of fish caught", "Info", {{"/caughtFishCount", -1}}},
        {"an empty record", "Info", {{"", Json::object()}}},
        {"a member of an entry left out", "Chest", {{"/chestDatas/0/isOpened", std::nullopt}}},
        {"a chest that gives less than nothing", "Chest", {{"/chestDatas/0/rewardCount", -1}}},
        {"a negative item count", "OptionItem", {{"/items/1/count", -1}}},
        {"no items at all", "OptionItem", {{"/items", Json::array()}}},
        {"an item twice", "OptionItem", {{"/items/1/tableId", 1}}},
        {"no boat", "Boat", {{"/boatDatas", Json::array()}}},
        {"the first boat gone", "Boat", {{"/boatDatas", Json::parse(R"([{"tableId":2}])")}, {"/equipId", 2}}},
        {"a boat twice", "Boat", {{"/boatDatas/1/tableId", 1}}},
        {"a boat equipped and not owned", "Boat", {{"/equipId", 3}}},
        {"a crew equipped and not owned", "Crew", {{"/m_equipId", 3}}},
        {"a rod at level 0", "Rod", {{"/tableId", 0}}},
        {"no quests", "Quest", {{"/quests", Json::array()}}},
        {"two quests in one slot", "Quest", {{"/quests/1/questSlot", 0}}},
        {"a quest in a slot that is none", "Quest", {{"/quests/1/questSlot", 7}}},
        {"fewer slots than the aquarium comes with",
         "Aquarium",
         {{"/aquariumDatas/0/slotCount", 1}, {"/aquariumDatas/0/fishDatas", Json::array()}}},
        {"more fish than slots",
         "Aquarium",
         {{"/aquariumDatas/0/fishDatas/-",
           Json::parse(
               R"({"fishId":101,"fishEndStartSchedulerTime":null,"fishCollectFinalSchedulerTime":null,"aquariumPos":null})")},
          {"/aquariumDatas/0/fishDatas/-",
           Json::parse(
               R"({"fishId":101,"fishEndStartSchedulerTime":null,"fishCollectFinalSchedulerTime":null,"aquariumPos":null})")}}},
        {"a safe that holds less than nothing", "Aquarium", {{"/aquariumDatas/0/safeGold", -1}}},
        {"the first aquarium gone", "Aquarium", {{"/aquariumDatas", Json::array()}}},
        {"an aquarium twice",
         "Aquarium",
         {{"/aquariumDatas/-",
           Json::parse(R"({"tableId":1,"slotCount":3,"safeGold":0,"feedSchedulerTime":null,"fishDatas":[]})")}}},
        {"a fish in the book twice", "Catalog", {{"/fishIds", Json::array({102, 102})}}},
        {"the first map not unlocked",
         "Map",
         {{"/mapDatas", Json::parse(R"([{"tableId":2,"isEntry":true}])")}, {"/curMapId", 2}}},
        {"on a map not unlocked", "Map", {{"/curMapId", 3}}},
        {"a map twice", "Map", {{"/mapDatas/1/tableId", 1}, {"/curMapId", 1}}},
        {"no tutorial steps", "Tutorial", {{"/tutorialDatas", Json::array()}}},
        {"a tutorial step twice", "Tutorial", {{"/tutorialDatas/1/tableId", 1}}},
        {"a summon twice", "Summon", {{"/summonDatas/1/tableId", 1}}},
        {"no summons", "Summon", {{"/summonDatas", Json::array()}}},
        {"a summon counted below nothing", "Summon", {{"/summonDatas/0/conditionCount", -1}}},
        {"a bait size that is none", "Status", {{"/defulatBaitSize", 9}}},
        {"a streak past its days", "ContinuousLoginBait", {{"/day", 8}}},
        {"an event fish twice", "EventMap", {{"/fishUIds", Json::array({77, 77})}}},
        {"a negative count of event visits", "EventMap", {{"/admissionCount", -1}}},
        {"a boss quest twice",
         "BossQuest",
         {{"/bossQuestDatas/-", Json::parse(R"({"tableId":1,"isHunted":false,"isRewarded":false})")}}},
    };
    for (const auto& [name, key, edits] : cases) {
        SCOPED_TRACE(name);
        Json record = Json::parse(played.at(key));
        for (const auto& [path, value] : edits) {
            const Json::json_pointer at(path);
            if (value)
                record[at] = *value;
            else
                record[at.parent_pointer()].erase(at.back());
        }
        const std::string member = blob.contains("user" + key + "Data") ? "user" + key + "Data" : "user" + key;
        ASSERT_TRUE(blob.contains(member));
        Json cloud = blob;
        cloud[member] = record;

        scheduler().Dispose();
        const CloudLoad load = UserDataSerializer().setParseCloudDataFromString(cloud.dump());
        EXPECT_TRUE(load);
        EXPECT_THAT(names(load.kept), testing::ElementsAre(key));
        EXPECT_EQ(storedRecords(), played);

        storeJson(key, record.dump());
        const RecordsRead read = UserDataSerializer().readAllData();
        EXPECT_THAT(names(read.fromBackup), testing::ElementsAre(key));
        EXPECT_TRUE(takeError("is unreadable"));
        takeErrors();
        storeJson(key, played.at(key));
    }
}

/// What a later version of the game does to its tables: it retires rows and lowers limits.
struct Update {
    std::string name, table;
    std::function<void(Json& rows)> edit;
    /// The records as the update leaves them, from the records as they were.
    std::function<void(Records&)> expected;
    /// What the player is told of.
    std::vector<std::pair<eStale, int>> told;
    /// The row that it retires, if it is one.
    int retired = 0;
    /// The record, and where in it and why the log says that something went, when it matters which entry that was.
    std::string why;
};

Json::iterator rowIn(Json& rows, int id)
{
    return std::ranges::find_if(rows, [&](const Json& row) { return row["id"] == id; });
}

void retire(Json& rows, int id)
{
    rows.erase(rowIn(rows, id));
}

/// An aquarium like the first, as a later version might add it.
void addSecondAquarium(Json& rows)
{
    Json second = rows[0];
    second["id"] = 2;
    rows.push_back(second);
}

/// Edits the record under `key` as JSON.
void editRecord(Records& records, const std::string& key, const std::function<void(Json&)>& edit)
{
    Json record = Json::parse(records.at(key));
    edit(record);
    records[key] = record.dump();
}

/// The notice that tells of what went.
std::string noticeOf(const std::vector<std::pair<eStale, int>>& told)
{
    const std::map<eStale, eString> lines{
        {eStale::HoldFish, eString::StaleHoldFish}, {eStale::AquariumFish, eString::StaleAquariumFish},
        {eStale::BookFish, eString::StaleBookFish}, {eStale::Crew, eString::StaleCrew},
        {eStale::Seas, eString::StaleSeas},         {eStale::Items, eString::StaleItems},
        {eStale::QuestFish, eString::StaleQuests}};
    if (told.empty())
        return {};
    std::string text;
    for (const auto& [what, count] : told)
        text += (text.empty() ? "" : ", ") + StringHelper::get(lines.at(what), count);
    return StringHelper::get(eString::MsgStaleTakenOut, text);
}

std::vector<std::pair<eStale, int>> told(const std::vector<StaleEntry>& stale)
{
    std::map<eStale, int> counts;
    for (const StaleEntry& entry : stale)
        if (entry.what != eStale::Unseen)
            counts[entry.what] += entry.count;
    return {counts.begin(), counts.end()};
}

/// What a later version retires goes from the save alone (a first day's, which has no backup yet) and from the save
/// with its backup beside it, which holds the same; and so it does from a cloud save made before the update. The mend
/// is stored at once, so the next start reads the save as its own, and the player is told once what went.
void SaveTest::expectUpdate(const Update& update, const Records& played, const std::string& blob,
                            const Action& earlierTables)
{
    for (const bool hasBackup : {true, false}) {
        SCOPED_TRACE(update.name + (hasBackup ? ", with the backup" : ", the save alone"));
        Records expected = played;
        update.expected(expected);
        ASSERT_NE(expected, played);

        changeTable(update.table, update.edit);
        relaunch({}, [&] {
            if (!hasBackup)
                std::filesystem::remove(dataDir() / "preferences.backup.sqlite");
        });
        EXPECT_TRUE(lastLoad().isWhole());
        EXPECT_EQ(told(lastLoad().stale), update.told);
        EXPECT_TRUE(logged("The saved record " + update.why)) << update.why;
        EXPECT_TRUE(logged("; taken out"));
        EXPECT_EQ(storedRecords(), expected);
        DamagedSaveNotice::remember(app().preferences(), lastLoad());
        EXPECT_EQ(DamagedSaveNotice::text(), noticeOf(update.told));

        // Mended once: the next start reads it whole.
        relaunch();
        EXPECT_TRUE(lastLoad().isWhole());
        EXPECT_THAT(lastLoad().stale, testing::IsEmpty());
        EXPECT_EQ(storedRecords(), expected);

        // A cloud save made before the update loses the same, and replaces every record, as the components take it.
        for (const auto& [key, json] : played)
            storeJson(key, json);
        scheduler().Dispose();
        UserDataSerializer cloud;
        const CloudLoad load = cloud.setParseCloudDataFromString(blob);
        EXPECT_TRUE(load);
        EXPECT_THAT(load.kept, testing::IsEmpty());
        EXPECT_EQ(told(load.stale), update.told);
        EXPECT_TRUE(logged("The cloud save's record " + update.why)) << update.why;
        user().deserialize(cloud, true);
        EXPECT_EQ(storedRecords(), expected);

        restoreTables();
        relaunch({}, [&] {
            invokeIfSet(earlierTables);
            for (const auto& [key, json] : played)
                storeJson(key, json);
            app().preferences().remove(DamagedSaveNotice::StaleKey);
        });
    }
}

/// A save whose records are the game's own, with the tables as a later version leaves them: what the save holds of a
/// retired row goes, entry by entry, and a count comes down to its row's new most, while the rest of every record
/// stays.
TEST_F(SaveTest, WhatALaterVersionRetiresLeavesTheRestOfEveryRecord)
{
    play();
    user().userCrew().acquire(3);
    user().userCrew().equip(3);
    user().userCarry().addFish({103, 104, 105});
    user().userCatalog().addFish(101);
    user().userCatalog().addFish(103);
    relaunch();
    relaunch();
    const Records played = storedRecords();
    UserDataSerializer own;
    own.readAllData();
    const std::string blob = own.getParseCloudDataToString();

    const std::vector<Update> updates{
        {"a crew retired, and it was equipped",
         "Crew",
         [](Json& rows) { retire(rows, 3); },
         [](Records& records) { records["Crew"] = R"({"m_equipId":1,"crewDatas":[{"tableId":1},{"tableId":2}]})"; },
         {{eStale::Crew, 1}}},
        {"a fish retired that the hold, the book and the aquarium hold",
         "Fish",
         [](Json& rows) { retire(rows, 102); },
         [](Records& records) {
             records["Carry"] = R"({"carryDatas":[101,103,104,105]})";
             records["Catalog"] = R"({"fishIds":[101,103]})";
             editRecord(records, "Aquarium", [](Json& record) { record["aquariumDatas"][0]["fishDatas"].erase(1); });
         },
         {{eStale::HoldFish, 1}, {eStale::AquariumFish, 1}, {eStale::BookFish, 1}}},
        {"a bait's stack limit lowered below what is held",
         "OptionItem",
         [](Json& rows) { (*rowIn(rows, 2))["maxCount"] = 2; },
         [](Records& records) {
             editRecord(records, "OptionItem", [](Json& record) { record["items"][1]["count"] = 2; });
         },
         {{eStale::Items, 1}}},
        {"a map retired, the one the player is on",
         "Map",
         [](Json& rows) { retire(rows, 2); },
         [](Records& records) { records["Map"] = R"({"mapDatas":[{"tableId":1,"isEntry":true}],"curMapId":1})"; },
         {{eStale::Seas, 1}}},
    };
    for (const Update& update : updates)
        expectUpdate(update, played, blob);
}

/// An aquarium that a later version adds is in no earlier save: it comes with its own slots, and the aquarium record
/// stays one that the game could have written.
TEST_F(SaveTest, AnAquariumThatALaterVersionAddsComesWithItsOwnSlots)
{
    user().userAquarium().addFish(1, 101);
    changeTable("Aquarium", addSecondAquarium);
    relaunch();
    EXPECT_EQ(user().userAquarium().getSlotCount(2), 3);
    user().userAquarium().addFish(2, 102);
    relaunch();
    EXPECT_TRUE(lastLoad().isWhole());
    EXPECT_EQ(user().userAquarium().getFishcount(1), 1);
    EXPECT_EQ(user().userAquarium().getFishcount(2), 1);
}

/// What only the tables of an earlier version let a save hold: a second aquarium, and a quest that asked for one fish
/// twice and had it delivered twice. When a later version retires that aquarium, its fish move to the first, and those
/// that find no slot there to the hold, and the gold in its safe to the first's safe; nothing is lost, so nothing is
/// told. A quest that is gone goes with the fish
/// delivered to it, and its slot draws a new one. A quest that asks for fewer fish keeps no more delivered than it asks
/// for.
TEST_F(SaveTest, WhatOnlyAnEarlierVersionsTablesHeldGoesAsTheyAreRetired)
{
    const auto earlierTables = [this] {
        changeTable("Aquarium", addSecondAquarium);
        changeTable("Quest", [](Json& rows) { (*rowIn(rows, 1))["fishIds"] = {101, 101, 102}; });
    };
    earlierTables();
    relaunch();
    for (const auto& [aquarium, fish] : {std::pair{1, 101}, {1, 102}, {2, 103}, {2, 104}})
        user().userAquarium().addFish(aquarium, fish);
    user().userAquarium().increaseSafeGold(1, 30);
    user().userAquarium().increaseSafeGold(2, 50);
    // Where another quest of the slot is to be had.
    user().userMap().acquire(2);
    // This version delivers a fish once, however often the quest asks for it.
    relaunch({}, [&] {
        storeJson("Quest", R"({"quests":[{"tableId":1,"questSlot":0,"completeFishIds":[101,101]},)"
                           R"({"tableId":2,"questSlot":1,"completeFishIds":[106]}]})");
    });
    relaunch();
    const Records played = storedRecords();
    ASSERT_EQ(Json::parse(played.at("Aquarium"))["aquariumDatas"].size(), 2u);
    ASSERT_EQ(Json::parse(played.at("Aquarium"))["aquariumDatas"][1]["safeGold"], 50);
    ASSERT_EQ(Json::parse(played.at("Quest"))["quests"][0]["completeFishIds"], Json({101, 101}));
    UserDataSerializer own;
    own.readAllData();
    const std::string blob = own.getParseCloudDataToString();

    const std::vector<Update> updates{
        {.name = "the second aquarium retired",
         .table = "Aquarium",
         .edit = [](Json& rows) { retire(rows, 2); },
         .expected =
             [](Records& records) {
                 editRecord(records, "Aquarium", [](Json& record) {
                     Json& aquariums = record["aquariumDatas"];
                     aquariums[0]["safeGold"] = aquariums[0]["safeGold"].get<int>() + 50;
                     aquariums[0]["fishDatas"].push_back({{"fishId", 103},
                                                          {"fishEndStartSchedulerTime", ""},
                                                          {"fishCollectFinalSchedulerTime", ""},
                                                          {"aquariumPos", nullptr}});
                     aquariums.erase(1);
                 });
                 records["Carry"] = R"({"carryDatas":[104]})";
             },
         .why = "Aquarium: aquariumDatas[1]: AquariumRow 2 is no longer in the game"},
        {.name = "a quest retired with a fish delivered to it",
         .table = "Quest",
         .edit = [](Json& rows) { retire(rows, 2); },
         .expected =
             [](Records& records) {
                 editRecord(records, "Quest", [](Json& record) {
                     record["quests"][1] = {{"tableId", 4}, {"questSlot", 1}, {"completeFishIds", Json::array()}};
                 });
             },
         .told = {{eStale::QuestFish, 1}},
         .why = "Quest: quests[1]: QuestRow 2 is no longer in the game"},
        {.name = "a quest that asked for a fish twice asks for it once",
         .table = "Quest",
         .edit = [](Json& rows) { (*rowIn(rows, 1))["fishIds"] = {101}; },
         .expected =
             [](Records& records) {
                 editRecord(records, "Quest", [](Json& record) { record["quests"][0]["completeFishIds"] = {101}; });
             },
         .told = {{eStale::QuestFish, 1}},
         .why = "Quest: quests[0].completeFishIds[1]: fish 101 is there more often than the quest asks"},
        // As many fish as it asks for, but one of them once too often.
        {.name = "a quest that asked for a fish twice asks for it once, beside another",
         .table = "Quest",
         .edit =
             [](Json& rows) {
                 (*rowIn(rows, 1))["fishIds"] = {101, 102};
             },
         .expected =
             [](Records& records) {
                 editRecord(records, "Quest", [](Json& record) { record["quests"][0]["completeFishIds"] = {101}; });
             },
         .told = {{eStale::QuestFish, 1}},
         .why = "Quest: quests[0].completeFishIds[1]: fish 101 is there more often than the quest asks"},
    };
    for (const Update& update : updates)
        expectUpdate(update, played, blob, earlierTables);
}

/// The rows of each table that the records name, found by the members that name them.
std::map<std::string, std::set<int>> rowsNamedIn(const Records& records)
{
    // The table that a member names, where it is not the record's own.
    const std::map<std::string, std::string> tableOfMember{{"fishId", "Fish"},       {"fishIds", "Fish"},
                                                           {"carryDatas", "Fish"},   {"completeFishIds", "Fish"},
                                                           {"itemId", "OptionItem"}, {"curTableId", "DailyReserve"},
                                                           {"curMapId", "Map"}};
    const std::map<std::string, std::string> tableOfRecord{
        {"OptionItem", "OptionItem"}, {"Chest", "Chest"}, {"Crew", "Crew"},         {"Boat", "Boat"},
        {"Quest", "Quest"},           {"Rod", "Rod"},     {"Reel", "Reel"},         {"FishLine", "FishLine"},
        {"Aquarium", "Aquarium"},     {"Map", "Map"},     {"Tutorial", "Tutorial"}, {"Summon", "NormalSummon"},
        {"BossQuest", "BossQuest"}};
    std::map<std::string, std::set<int>> named;
    for (const auto& [key, json] : records) {
        const auto walk = [&](const Json& value, const std::string& table, const auto& self) -> void {
            if (value.is_number_integer() && !table.empty() && value.get<int>() != 0)
                named[table].insert(value.get<int>());
            if (value.is_array())
                for (const Json& element : value)
                    self(element, table, self);
            if (value.is_object())
                for (const auto& [name, member] : value.items()) {
                    const auto other = tableOfMember.find(name);
                    const auto own = tableOfRecord.find(key);
                    self(member,
                         other != tableOfMember.end()                      ? other->second
                         : name == "tableId" && own != tableOfRecord.end() ? own->second
                                                                           : std::string(),
                         self);
                }
        };
        walk(Json::parse(json), "", walk);
    }
    return named;
}

/// Every row that a rich save names, retired alone, and every most of the tables lowered, as later versions might:
/// no record is lost, what goes is told, and the next start reads the mended save as its own. The first boat, crew,
/// map and aquarium come with the game and are never retired.
TEST_F(SaveTest, EveryRowThatASaveNamesRetiredAloneAndEveryMostLoweredCostNoRecord)
{
    play();
    user().userCrew().acquire(3);
    user().userCarry().addFish({103, 104, 105});
    user().userCatalog().addFish(101);
    user().userAquarium().addSlot(1);
    // The aquarium earns while the game is closed.
    relaunch(TimeSpan::fromHours(2));
    relaunch();
    const Records played = storedRecords();

    std::vector<std::pair<std::string, Update>> cases;
    for (const auto& [table, ids] : rowsNamedIn(played))
        for (const int id : ids)
            if (id != 1 || !std::set<std::string>{"Boat", "Crew", "Map", "Aquarium"}.contains(table))
                cases.push_back(
                    {table, {format("{0} {1}", table, id), table, [id](Json& rows) { retire(rows, id); }, {}, {}, id}});
    const auto lowered = [](const std::string& member, int most) {
        return [=](Json& rows) {
            for (Json& row : rows)
                row[member] = std::min(row.value(member, most), most);
        };
    };
    const auto firstRows = [](size_t count) {
        return [=](Json& rows) { rows.erase(rows.begin() + count, rows.end()); };
    };
    for (const auto& [name, table, edit] :
         std::vector<std::tuple<std::string, std::string, std::function<void(Json&)>>>{
             {"every item's stack to 1", "OptionItem", lowered("maxCount", 1)},
             {"every summon's count to 0", "NormalSummon", lowered("maxConditionCount", 0)},
             {"every boat's hold to 2", "Boat", lowered("carry", 2)},
             {"the aquarium's slots to those it comes with", "AquariumSlot", firstRows(3)},
             {"every aquarium's safe to 1 gold", "Aquarium", lowered("maxSafeGold", 1)},
             {"the rods to the first", "Rod", firstRows(1)},
             {"the reels to the first", "Reel", firstRows(1)},
             {"the lines to the first", "FishLine", firstRows(1)},
         })
        cases.push_back({name.starts_with("the aquarium") ? "lowered to what it holds" : "lowered below what it holds",
                         {name, table, edit}});
    ASSERT_GT(cases.size(), 50u);

    std::map<std::string, int> counted;
    for (const auto& [kind, update] : cases) {
        SCOPED_TRACE(update.name);
        changeTable(update.table, update.edit);
        relaunch();
        takeErrors();
        const RecordsRead read = lastLoad();
        const Records mended = storedRecords();
        counted["cases"] += 1;
        counted["records lost"] += static_cast<int>(read.fromBackup.size() + read.reset.size());
        EXPECT_TRUE(read.isWhole());
        for (const auto& [key, json] : mended)
            counted["records kept but for what went"] += json != played.at(key);
        counted["entries taken out or brought down"] += static_cast<int>(read.stale.size());
        counted["notices"] += !told(read.stale).empty();
        // The row is named no more, and no count is left above its most, so nothing is left to fall out later.
        if (update.retired != 0) {
            EXPECT_FALSE(rowsNamedIn(mended)[update.table].contains(update.retired));
        }
        if (kind == "lowered below what it holds") {
            EXPECT_THAT(read.stale, testing::Not(testing::IsEmpty()));
        }
        // Mended once.
        relaunch();
        takeErrors();
        EXPECT_TRUE(lastLoad().isWhole());
        EXPECT_THAT(lastLoad().stale, testing::IsEmpty());
        EXPECT_EQ(storedRecords(), mended);

        restoreTables();
        relaunch({}, [&] {
            for (const auto& [key, json] : played)
                storeJson(key, json);
        });
    }
    EXPECT_EQ(counted["records lost"], 0);
    std::string summary = "Later versions:";
    for (const auto& [what, count] : counted)
        summary += format(" {0} {1},", count, what);
    std::cout << summary << '\n';
}

/// A record of the game's as its next version might write it, with a member that that version of the format adds.
struct LaterInfoData : DataSerializerData {
    struct Data : KLib::SerializeData {
        bool isActiveBgm = true;
        bool isActiveSubtitles = false;

        void describe(Fields& fields) override
        {
            fields("isActiveBgm", isActiveBgm);
            fields("isActiveSubtitles", isActiveSubtitles, Added{SaveFormatVersion + 1, true});
        }
    };
};

/// A save of an earlier version than the one that added a member lacks it, and reads with the member's default,
/// stored back whole at once; a save of that version or a later one that lacks it is damaged.
TEST_F(SaveTest, AMemberThatALaterVersionAddsReadsAsItsDefaultInEarlierSaves)
{
    const std::string key = "LaterInfo";
    storeJson(key, R"({"isActiveBgm":false})");
    DataSerializer records;
    EXPECT_EQ(records.readData<LaterInfoData>(key), DataSerializer::Outcome::Read);
    EXPECT_TRUE(records.getData<LaterInfoData>(key)->isActiveSubtitles);
    EXPECT_EQ(storedJson(key), R"({"isActiveBgm":false,"isActiveSubtitles":true})");
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    for (const int version : {SaveFormatVersion + 1, SaveFormatVersion + 5}) {
        app().preferences().setLong(DataSerializer::FormatKey, version);
        storeJson(key, R"({"isActiveBgm":false})");
        EXPECT_EQ(DataSerializer().readData<LaterInfoData>(key), DataSerializer::Outcome::Reset);
        EXPECT_TRUE(takeError("isActiveSubtitles: is missing"));
    }
}

/// Hands each of the classes to `visit`, in a std::type_identity.
template <class... T>
void forEachOf(const auto& visit)
{
    (visit(std::type_identity<T>()), ...);
}

/// Hands the holder class of each kind of record to `visit`.
void forEachRecordKind(const auto& visit)
{
    forEachOf<UserInfoData, UserCurrencyData, UserOptionItemData, UserChestData, UserCrewData, UserBoatData,
              UserCarryData, UserQuestData, UserRodData, UserReelData, UserFishLineData, UserAquariumData,
              UserCatalogData, UserMapData, UserDailyReserveData, UserTutorialData, UserShopFreeGoldData,
              UserSummonData, UserContinuousLoginBaitData, UserStatusData, UserEventMapData, UserBossQuestData>(visit);
}

/// The members of `json` and of the records within it, each as the names that lead to it through objects and lists.
void collectMembers(const Json& json, const std::vector<std::string>& at, std::set<std::vector<std::string>>& members)
{
    if (json.is_array())
        for (const Json& element : json)
            collectMembers(element, at, members);
    if (json.is_object())
        for (const auto& [name, value] : json.items()) {
            std::vector<std::string> member = at;
            member.push_back(name);
            members.insert(member);
            collectMembers(value, member, members);
        }
}

/// Takes the member that `path` leads to out of `json`, and out of every element of the lists on the way.
void removeMember(Json& json, std::span<const std::string> path)
{
    if (json.is_array())
        for (Json& element : json)
            removeMember(element, path);
    if (!json.is_object() || !json.contains(path.front()))
        return;
    if (path.size() == 1)
        json.erase(path.front());
    else
        removeMember(json[path.front()], path.subspan(1));
}

/// Whether `json` reads as a record of holder class T that version `version` of the save format wrote.
template <class T>
bool readsAs(const Json& json, int version)
{
    try {
        readJson(json.dump(), UnknownMembers::Ignore, [&](const Reader& root) {
            typename T::Data record;
            readValue(root.savedBy(version), record);
        });
        return true;
    } catch (const FieldError&) {
        return false;
    }
}

/// The members of `record`, a record of holder class T, that a version of the save format above this game's adds: a
/// save of this version may lack them, yet some version may not.
template <class T>
std::vector<std::string> addedAboveThisVersion(std::type_identity<T>, const Json& record)
{
    std::set<std::vector<std::string>> members;
    collectMembers(record, {}, members);
    std::vector<std::string> added;
    for (const std::vector<std::string>& member : members) {
        Json lacking = record;
        removeMember(lacking, member);
        if (readsAs<T>(lacking, SaveFormatVersion) && !readsAs<T>(lacking, std::numeric_limits<int>::max() - 1)) {
            std::string path;
            for (const std::string& name : member)
                path += (path.empty() ? "" : ".") + name;
            added.push_back(path);
        }
    }
    return added;
}

/// No member of a record says that a version of the save format above the one that this game writes added it: this
/// version writes the member already, a save of this version that lacks it would pass for whole, and the version that
/// the member names could not tell this version's saves from those before the member. Each record is probed member by
/// member as a rich save holds it, lacking that member alone, with the reader that the game's loads use.
TEST_F(SaveTest, NoMemberIsAddedByAVersionAboveTheOneThatTheGameWrites)
{
    play();
    const Records played = state();
    EXPECT_THAT(addedAboveThisVersion(std::type_identity<LaterInfoData>(),
                                      Json::parse(R"({"isActiveBgm":false,"isActiveSubtitles":true})")),
                testing::ElementsAre("isActiveSubtitles"));
    std::set<std::string> probed;
    forEachRecordKind([&]<class T>(std::type_identity<T> kind) {
        const char* key = nameOf(T::Key);
        probed.insert(key);
        EXPECT_THAT(addedAboveThisVersion(kind, Json::parse(played.at(key))), testing::IsEmpty())
            << "The record " << key << " has members that a version above " << SaveFormatVersion << " adds";
    });
    EXPECT_EQ(probed.size(), UserDataKeyCount);
}

/// A save that a newer version of the game wrote is read as far as this version knows its records, and told once;
/// the file as it was found is kept beside the save before anything is written, with what only the newer version
/// reads, so that going back to it loses nothing. The records are then of this version.
TEST_F(SaveTest, ASaveOfANewerVersionIsReadAndKeptAsItWasFound)
{
    play();
    const Records played = state();
    const int newer = SaveFormatVersion + 1;
    Json info = Json::parse(played.at("Info"));
    info["isActiveSubtitles"] = true;
    relaunch({}, [&] {
        app().preferences().setLong(DataSerializer::FormatKey, newer);
        storeJson("Info", info.dump());
        restart();
    });
    EXPECT_TRUE(lastLoad().isWhole());
    EXPECT_EQ(lastLoad().format, newer);
    EXPECT_EQ(storedRecords(), played);
    EXPECT_EQ(app().preferences().getInt(DataSerializer::FormatKey), SaveFormatVersion);
    DamagedSaveNotice::remember(app().preferences(), lastLoad());
    EXPECT_EQ(DamagedSaveNotice::text(), StringHelper::get(eString::MsgSavedByNewerVersion));

    const TempFolder newerGame;
    std::filesystem::copy_file(dataDir() / format("preferences.sqlite.version-{0}", newer),
                               newerGame.path() / "preferences.sqlite");
    const engine::Preferences kept(newerGame.path().string());
    EXPECT_EQ(kept.getInt(DataSerializer::FormatKey), newer);
    EXPECT_EQ(KLib::AES::Decode(kept.getString("Info"), GameConstants::AESIv(), GameConstants::AESKey()), info.dump());

    relaunch();
    EXPECT_EQ(lastLoad().format, SaveFormatVersion);
}

/// Every member of the cloud blob, damaged in every way: nothing crashes, every member that is not a record that the
/// game could have written leaves the player's record as it is, to the byte, and the load says so; what replaces a
/// record is one that the game reads back as its own, with every member that the game writes. The game's own blob
/// loads whole, which shows that the checks refuse nothing that the game writes.
TEST_F(SaveTest, EveryCloudMemberDamagedInEveryWayCostsNoRecord)
{
    play();
    const Records played = storedRecords();
    UserDataSerializer own;
    own.readAllData();
    const Json blob = Json::parse(own.getParseCloudDataToString());
    ASSERT_EQ(blob.size(), 23u);
    UserDataSerializer cloud;
    const CloudLoad whole = cloud.setParseCloudDataFromString(blob.dump());
    ASSERT_TRUE(whole);
    EXPECT_THAT(whole.kept, testing::IsEmpty());
    EXPECT_EQ(storedRecords(), played);
    EXPECT_TRUE(UserDataSerializer().readAllData().isWhole());
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    // Every integer in the value, and every list in it, in turn.
    const auto eachOf = [](Json& value, auto isWanted, const auto& visit) {
        const auto walk = [&](Json& at, const auto& self) -> void {
            if (isWanted(at))
                visit(at);
            if (at.is_structured())
                for (Json& inner : at)
                    self(inner, self);
        };
        walk(value, walk);
    };
    const auto isInteger = [](const Json& it) { return it.is_number_integer(); };
    const auto isList = [](const Json& it) { return it.is_array(); };
    const auto isObject = [](const Json& it) { return it.is_object(); };
    Random random(17);
    const auto randomBytes = [&](int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes += static_cast<char>(random.range(0, 256));
        return bytes;
    };

    /// A damage gives the texts that it makes of the blob, the member damaged in each.
    using Damage = std::function<std::vector<std::string>(const std::string& member)>;
    const auto edits = [&](const std::function<void(Json & cloud, Json & member, std::vector<std::string>&)>& edit) {
        return [=, &blob](const std::string& member) {
            std::vector<std::string> texts;
            Json cloud = blob;
            edit(cloud, cloud[member], texts);
            return texts;
        };
    };
    const auto each = [&](auto isWanted, Json replacement) {
        return edits([=](Json& cloud, Json& member, std::vector<std::string>& texts) {
            int count = 0;
            eachOf(member, isWanted, [&](Json&) { ++count; });
            for (int i = 0; i < count; ++i) {
                int at = 0;
                eachOf(member, isWanted, [&](Json& found) {
                    if (at++ == i) {
                        const Json kept = std::exchange(found, replacement);
                        texts.push_back(cloud.dump());
                        found = kept;
                    }
                });
            }
        });
    };
    const auto eachMemberLeftOut = edits([=](Json& cloud, Json& member, std::vector<std::string>& texts) {
        eachOf(member, isObject, [&](Json& object) {
            const Json kept = object;
            for (const auto& [name, value] : kept.items()) {
                object.erase(name);
                texts.push_back(cloud.dump());
                object = kept;
            }
        });
    });
    const auto replaced = [&](Json value) {
        return edits([=](Json& cloud, Json& member, std::vector<std::string>& texts) {
            member = value;
            texts.push_back(cloud.dump());
        });
    };
    const auto inText = [&](const std::function<std::string(const std::string& memberText)>& spoil) {
        return [=, &blob](const std::string& member) {
            const std::string text = blob.dump();
            const std::string memberText = blob[member].dump();
            const size_t at = text.find(memberText, text.find('"' + member + '"'));
            return std::vector<std::string>{text.substr(0, at) + spoil(memberText) +
                                            text.substr(at + memberText.size())};
        };
    };
    const std::vector<std::pair<std::string, Damage>> damages{
        {"null", replaced(nullptr)},
        {"missing", edits([](Json& cloud, Json&, std::vector<std::string>& texts) { texts.push_back(cloud.dump()); })},
        {"wrong type", replaced("a text")},
        {"a list", replaced(Json::array({1}))},
        {"an empty object", replaced(Json::object())},
        {"a member left out", eachMemberLeftOut},
        {"a list emptied", each(isList, Json::array())},
        {"an id 0", each(isInteger, 0)},
        {"an id in no table", each(isInteger, 999)},
        // Boat and crew 3 are not owned, nor map 3 unlocked.
        {"a row not owned", each(isInteger, 3)},
        {"null list entries", each(isList, Json::array({nullptr}))},
        {"a negative number", each(isInteger, -1)},
        {"the smallest number", each(isInteger, INT64_MIN)},
        {"a number past its type", each(isInteger, 1ll << 40)},
        {"a huge list", each(isList, Json(std::vector<int>(20'000, 101)))},
        {"deep nesting",
         inText([](const std::string&) { return std::string(100'000, '[') + std::string(100'000, ']'); })},
        {"a huge text", replaced(std::string(1 << 20, 'x'))},
        {"cut short", inText([](const std::string& text) { return text.substr(0, text.size() / 2); })},
        {"random bytes", inText([&](const std::string& text) { return randomBytes(static_cast<int>(text.size())); })},
    };

    std::map<std::string, int> outcomes;
    int cases = 0;
    int lost = 0;
    int changed = 0;
    int told = 0;
    for (const auto& [member, value] : blob.items()) {
        // The version is no record: whatever is made of it, every record is as the blob has it, or stays.
        const bool isVersion = member == "formatVersion";
        std::string key = isVersion ? "Info" : member.substr(4);
        key = key.ends_with("Data") ? key.substr(0, key.size() - 4) : key;
        ASSERT_TRUE(played.contains(key)) << member;
        for (const auto& [name, damage] : damages) {
            for (const std::string& text : damage(member)) {
                SCOPED_TRACE(member + " " + name);
                ++cases;
                scheduler().Dispose();
                const CloudLoad load = cloud.setParseCloudDataFromString(text);
                takeErrors();
                const Records after = storedRecords();
                if (isVersion) {
                    lost += after != played;
                    ++outcomes[load ? "loaded whatever its version" : "refused for its version"];
                    continue;
                }
                // The others are as the blob has them, which is what they were; this one too, unless it was taken.
                for (const auto& [other, record] : after)
                    if (other != key && record != played.at(other))
                        ++lost;
                const bool isKept = after.at(key) == played.at(key);
                const bool isTold =
                    std::ranges::any_of(load.kept, [&](eUserDataKey kept) { return key == nameOf(kept); });
                EXPECT_FALSE(isTold && !isKept) << "told, and not kept";
                told += isTold;
                if (load && !isTold) {
                    // What was taken must be a record that the game could have written: one that it reads as its
                    // own (at the next start too), with every member that the game writes.
                    changed += !isKept;
                    const std::string missing = lackedMember(Json::parse(text)[member], Json::parse(after.at(key)));
                    const RecordsRead reread = UserDataSerializer().readAllData();
                    takeErrors();
                    if (!missing.empty() || !reread.isWhole()) {
                        ++lost;
                        ADD_FAILURE() << "taken, and not the game's own: " << missing << " "
                                      << after.at(key).substr(0, 300);
                    }
                }
                if (load && !isKept && std::getenv("LUREWICK_SHOW_TAKEN"))
                    std::cout << member << " " << name << ": " << after.at(key).substr(0, 300) << '\n';
                ++outcomes[!load    ? "refused with \"Loading didn't work\""
                           : isTold ? "loaded, this record kept and told"
                                    : "loaded with it"];
                for (const auto& [other, record] : played)
                    storeJson(other, record);
            }
        }
    }
    EXPECT_EQ(lost, 0);
    std::string summary =
        format("Cloud damage: {0} cases over {1} members, 0 crashes, 0 hangs, {2} records lost, {3} records changed, "
               "{4} told;",
               cases, blob.size(), lost, changed, told);
    for (const auto& [what, count] : outcomes)
        summary += format(" {0} {1},", count, what);
    std::cout << summary << '\n';
}

TEST_F(SaveTest, ARestoreMergesWithWhatIsHere)
{
    play();
    UserDataSerializer local;
    local.readAllData();

    const auto merged = fromJson<RestoreData>(local.getRestoreData(R"({
        "userInfoData": {"isNoAds": true}, "userRodData": {"tableId": 9}, "userReelData": {"tableId": 1},
        "userCrewData": {"m_equipId": 5, "crewDatas": [{"tableId": 5}, {"tableId": 1}]},
        "userMapData": {"mapDatas": [{"tableId": 1}, {"tableId": 3, "isEntry": true}], "curMapId": 3},
        "userCatalogData": {"fishIds": [301]},
        "userAquariumData": {"aquariumDatas": [{"tableId": 1, "slotCount": 9, "safeGold": 500}]}})"));

    EXPECT_TRUE(merged.userInfoData->isNoAds && !merged.userInfoData->isActiveSE);
    EXPECT_EQ(merged.userRodData->tableId, 9);
    EXPECT_EQ(merged.userReelData->tableId, 2);
    EXPECT_EQ(toJson(merged.userBoatData), storedJson("Boat"));
    EXPECT_EQ(toJson(merged.userCrewData),
              R"({"m_equipId":2,"crewDatas":[{"tableId":5},{"tableId":1},{"tableId":2}]})");
    EXPECT_EQ(toJson(merged.userMapData), R"({"mapDatas":[{"tableId":1,"isEntry":true},{"tableId":3,"isEntry":true},)"
                                          R"({"tableId":2,"isEntry":false}],"curMapId":2})");
    EXPECT_EQ(merged.userCatalogData->fishIds, (std::vector{301, 102}));
    const auto& aquarium = merged.userAquariumData->aquariumDatas.at(0);
    EXPECT_EQ(std::tuple(aquarium.slotCount, aquarium.safeGold, aquarium.fishDatas.size()), std::tuple(9, 0, 2u));
    EXPECT_EQ(local.getRestoreData(""), toJson(RestoreData()));
}

} // namespace
