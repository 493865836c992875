/*
 * Declares the records that hold a player's state, each as a holder struct with a `Key` and a
 * `Data`. The holder is what the serializer's templates take: from that type alone they find the
 * key to report and the type of the data to read, check or write. `Data` derives from
 * `KLib::SerializeData` and overrides `describe`, while the entries in its vectors are plain
 * structs with a `describe` of their own. The initial values are what a record holds when it is
 * made without a save. Where two records are merged entry by entry, `tableId` tells which entries
 * belong together.
 */
#pragma once

#include "game/data/save/DataSerializer.h"
#include "game/data/tables/TableTypes.h"

// The save format. Players' saves must stay readable, so no member is ever renamed, misspelt or not; how a record
// changes without costing a save is in docs/player-state.md.

/// The version of the save format that this game writes. A member added to a record raises it, and says so in its
/// record's `describe` as `Added{version, default}`, so that a save of an earlier version reads with the default. A
/// save that names no version is of version 1.
inline constexpr int SaveFormatVersion = 1;

/// The records; each is kept in the preferences under its name here.
enum class eUserDataKey {
    // The values run from 0 without gaps, since `nameOf` uses them as an index and `isDataEmpty`
    // counts through them. A key put in the middle needs its text at the same place in that table.
    // The cloud blob has an order of its own, with Status before ContinuousLoginBait, so this one
    // does not bind it.
    Info,
    Currency,
    OptionItem,
    Chest,
    Crew,
    Boat,
    Carry,
    Quest,
    Rod,
    Reel,
    FishLine,
    Aquarium,
    Catalog,
    Map,
    DailyReserve,
    Tutorial,
    ShopFreeGold,
    Summon,
    ContinuousLoginBait,
    Status,
    EventMap,
    BossQuest
};

// Taken from the last enumerator: BossQuest is 21, so the count is 22. A key added after it must
// be named here instead, or `isDataEmpty` would pass it over and the table in `nameOf` would have
// no room for its text.
inline constexpr int UserDataKeyCount = static_cast<int>(eUserDataKey::BossQuest) + 1;

// The pointer is into a static table, so a caller may keep it and must not free it.
const char* nameOf(eUserDataKey key);

/// A time as DateTime::toString writes it. Null and the empty text both mean that none is set.
using TimeText = std::optional<std::string>;

struct UserInfoData : DataSerializerData {
    // Static, so that code with only the holder type can name the record as `T::Key`, as
    // `readAllData` does when it reports a reset one. No two holders may share a key, or such
    // reports could not tell them apart.
    static constexpr eUserDataKey Key = eUserDataKey::Info;

    struct Data : KLib::SerializeData {
        bool isActiveBgm = true;
        bool isActiveSE = true;
        bool isAskReview = false;
        bool isNoAds = false;
        std::int64_t caughtFishCount = 0;
        bool isShowCartoon = false;
        bool isActiveVibration = true;

        void describe(Fields& fields) override;
    };
};

struct UserCurrencyData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Currency;

    struct Data : KLib::SerializeData {
        // Held in 64 bits, so it can pass 2,147,483,647. `RestoreData` does not carry this record,
        // so `setRestoreData` leaves the gold as it is.
        std::int64_t gold = 0;

        void describe(Fields& fields) override;
    };
};

struct UserOptionItemData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::OptionItem;

    struct OptionItemData {
        int tableId = 0;
        // Never negative in a sound record. A load lowers a count above its row's most: with a
        // most of 5, a stored 8 becomes 5.
        int count = 0;
        bool isEquip = false;
        bool isNewAcquired = false;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<OptionItemData> items;

        void describe(Fields& fields) override;
    };
};

struct UserChestData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Chest;

    struct ChestData {
        int tableId = 0;
        int itemId = 0;
        int rewardCount = 0;
        bool isOpened = false;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<ChestData> chestDatas;

        void describe(Fields& fields) override;
    };
};

struct UserCrewData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Crew;

    // A struct although it has one member: `findEntry` looks entries up by a member called
    // `tableId`, which a bare number would not have.
    struct CrewData {
        int tableId = 0;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        // Names a crew by its `tableId`, not by its place in the list. A merge first adds the
        // local crew that the restored record lacks and then takes the local id, so an id that
        // named an owned crew still does.
        int m_equipId = 0;
        std::vector<CrewData> crewDatas;

        void describe(Fields& fields) override;
    };
};

struct UserBoatData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Boat;

    struct BoatData {
        int tableId = 0;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        // Must name a boat in `boatDatas`, for an equipped boat that is not owned counts as
        // damage. If the boat's row is gone from the game, the first boat takes its place.
        int equipId = 0;
        std::vector<BoatData> boatDatas;

        void describe(Fields& fields) override;
    };
};

struct UserCarryData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Carry;

    struct Data : KLib::SerializeData {
        std::vector<int> carryDatas;

        void describe(Fields& fields) override;
    };
};

struct UserQuestData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Quest;

    struct QuestData {
        int tableId = 0;
        eQuestSlot questSlot = eQuestSlot::Normal;
        std::vector<int> completeFishIds;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<QuestData> quests;

        void describe(Fields& fields) override;
    };
};

/// The record of rod, reel and line alike.
struct GearData : KLib::SerializeData {
    // A merge keeps the greater id, so 3 restored and 5 local give 5. The numbering of the rows
    // thus decides which gear a player keeps.
    int tableId = 0;

    void describe(Fields& fields) override { fields("tableId", tableId); }
};

// Rod, reel and line share one data type, so only the holder tells them apart. A call such as
// `setData` must therefore name the holder, which cannot be deduced from the data passed.
struct UserRodData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Rod;
    using Data = GearData;
};

struct UserReelData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Reel;
    using Data = GearData;
};

struct UserFishLineData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::FishLine;
    using Data = GearData;
};

struct UserAquariumData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Aquarium;

    struct AquariumFishData {
        int fishId = 0;
        /// When its earning period began.
        TimeText fishEndStartSchedulerTime;
        /// From when its income is still owed.
        TimeText fishCollectFinalSchedulerTime;
        // Null when no position is held for the fish, which is distinct from a position at zero.
        std::optional<Vec3> aquariumPos;

        void describe(Fields& fields);
    };

    struct AquariumData {
        int tableId = 0;
        int slotCount = 0;
        std::int64_t safeGold = 0;
        // Code that asks whether a time is set must test for null and for the empty text, here and
        // in the other `TimeText` members.
        TimeText feedSchedulerTime;
        std::vector<AquariumFishData> fishDatas;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<AquariumData> aquariumDatas;

        void describe(Fields& fields) override;
    };
};

struct UserCatalogData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Catalog;

    struct Data : KLib::SerializeData {
        // Each fish is meant to be here once: a merge adds a local id only when it is not yet in
        // the list, so {1, 4} restored and {4, 7} local give {1, 4, 7}.
        std::vector<int> fishIds;

        void describe(Fields& fields) override;
    };
};

struct UserMapData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Map;

    // Must stay an aggregate, since `merge` makes one with a designated initializer. A constructor
    // or a virtual `describe` would stop that from compiling.
    struct MapData {
        int tableId = 0;
        bool isEntry = false;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<MapData> mapDatas;
        int curMapId = 0;

        void describe(Fields& fields) override;
    };
};

struct UserDailyReserveData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::DailyReserve;

    struct Data : KLib::SerializeData {
        int curTableId = 0;
        TimeText reserveEndTime;
        bool isGetReward = false;

        void describe(Fields& fields) override;
    };
};

struct UserTutorialData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Tutorial;

    struct TutorialData {
        int tableId = 0;
        bool isClear = false;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        // Kept beside the list and not as an entry of it, so it has no `tableId` and does not
        // depend on a tutorial row.
        bool isDoneReelTutorial = false;
        std::vector<TutorialData> tutorialDatas;

        void describe(Fields& fields) override;
    };
};

struct UserShopFreeGoldData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::ShopFreeGold;

    struct Data : KLib::SerializeData {
        TimeText startTime;

        void describe(Fields& fields) override;
    };
};

struct UserSummonData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Summon;

    struct SummonData {
        int tableId = 0;
        int conditionCount = 0;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<SummonData> summonDatas;

        void describe(Fields& fields) override;
    };
};

struct UserContinuousLoginBaitData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::ContinuousLoginBait;

    struct Data : KLib::SerializeData {
        int day = 0;
        TimeText nextLoginTime;

        void describe(Fields& fields) override;
    };
};

struct UserStatusData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::Status;

    struct Data : KLib::SerializeData {
        int defulatBaitSize = 0;

        void describe(Fields& fields) override;
    };
};

// `RestoreData` does not carry this record, so a restore leaves it alone, while a cloud load
// replaces it when the blob has a readable one.
struct UserEventMapData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::EventMap;

    struct Data : KLib::SerializeData {
        std::vector<int> fishUIds;
        int admissionCount = 0;
        TimeText startTime;

        void describe(Fields& fields) override;
    };
};

struct UserBossQuestData : DataSerializerData {
    static constexpr eUserDataKey Key = eUserDataKey::BossQuest;

    // The two flags are saved apart, so an entry can be hunted and not yet rewarded.
    struct BossQuestData {
        int tableId = 0;
        bool isHunted = false;
        bool isRewarded = false;

        void describe(Fields& fields);
    };

    struct Data : KLib::SerializeData {
        std::vector<BossQuestData> bossQuestDatas;

        void describe(Fields& fields) override;
    };
};
