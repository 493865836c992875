#pragma once

#include "game/data/save/RecordChecks.h"

/// What a player has unlocked for good, as plain JSON. A member that the JSON lacks is null.
struct RestoreData {
    std::shared_ptr<UserCrewData::Data> userCrewData;
    std::shared_ptr<UserBoatData::Data> userBoatData;
    std::shared_ptr<UserMapData::Data> userMapData;
    std::shared_ptr<UserAquariumData::Data> userAquariumData;
    std::shared_ptr<UserInfoData::Data> userInfoData;
    std::shared_ptr<UserRodData::Data> userRodData;
    std::shared_ptr<UserReelData::Data> userReelData;
    std::shared_ptr<UserFishLineData::Data> userFishLineData;
    std::shared_ptr<UserCatalogData::Data> userCatalogData;

    void describe(Fields& fields);
};

/// What a cloud load came to: false when it stored nothing; else the records that it left as they were here, since
/// the blob did not carry them or carried them damaged.
struct CloudLoad {
    bool isLoaded = false;
    std::vector<eUserDataKey> kept;
    /// What the records that it stored lost, since this version of the game no longer has it.
    std::vector<StaleEntry> stale;
    /// Whether a newer version of the game than this one wrote it.
    bool isNewer = false;

    explicit operator bool() const { return isLoaded; }
};

/// What reading all the records came to: those that the backup had to replace, and those that start over.
struct RecordsRead {
    std::vector<eUserDataKey> fromBackup, reset;
    /// What the records lost, since this version of the game no longer has it.
    std::vector<StaleEntry> stale;
    /// The version of the save format that wrote the save.
    int format = SaveFormatVersion;

    bool isWhole() const { return fromBackup.empty() && reset.empty(); }
};

/// The player's 22 records, one by one or together as the cloud blob. Make one for an operation and drop it.
class UserDataSerializer : public DataSerializer {
public:
    // The holder class T knows its key.
    // A record that reads but is not one the game could have written is as unreadable as one that does not read;
    // what it holds that this version of the game no longer has is taken out, logged and added to `stale()`.
    template <class T>
    Outcome readData()
    {
        const size_t known = m_stale.size();
        const Outcome outcome = DataSerializer::readData<T>(
            nameOf(T::Key), [this](typename T::Data& record) { return checkAndMend<T>(record, m_stale); });
        logStale(known);
        return outcome;
    }

    template <class T>
    void writeData() const
    {
        DataSerializer::writeData<T>(nameOf(T::Key));
    }

    template <class T>
    void setData(Record<T> data)
    {
        DataSerializer::setData<T>(nameOf(T::Key), std::move(data));
    }

    template <class T>
    Record<T> getData() const
    {
        return DataSerializer::getData<T>(nameOf(T::Key));
    }

    RecordsRead readAllData();
    void writeAllData() const;
    /// Whether nothing was ever saved: a first launch.
    static bool isDataEmpty();

    /// The cloud blob of the records held. Throws when the cipher fails.
    std::string getParseCloudDataToByte() const;
    /// Replaces the stored records that the blob carries; one that it lacks, holds as null or cannot read stays as it
    /// is. A blob that does not decrypt, or holds no record, is logged, stores nothing and gives false.
    CloudLoad setParseCloudData(const std::string& bytes);
    /// Whether setParseCloudData would take the blob. Stores nothing.
    static bool canParseCloudData(const std::string& bytes);
    // The same two in plain JSON.
    std::string getParseCloudDataToString() const;
    CloudLoad setParseCloudDataFromString(const std::string& json);

    /// Stores the nine records. A text that does not parse is logged, stores nothing and gives false.
    bool setRestoreData(const std::string& loadData);
    void setRestoreData(const RestoreData& loadData);
    /// Merges a restore record with the records held. Throws FieldError when it does not parse.
    std::string getRestoreData(const std::string& json) const;

    /// What the records read so far lost, since this version of the game no longer has it.
    const std::vector<StaleEntry>& stale() const { return m_stale; }

private:
    /// Logs the stale entries from the `known`th on.
    void logStale(size_t known) const;

    std::vector<StaleEntry> m_stale;
};
