#include "game/data/save/UserDataSerializer.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"

namespace {

/// One member of the cloud blob. Null when the blob does not carry that record.
template <class T>
struct CloudMember {
    const char* name;
    DataSerializer::Record<T> record;
};

/// All 22 records, in the order in which they are read, written and listed in the cloud blob, after the version of
/// the save format that wrote them.
struct CloudData {
    int formatVersion = SaveFormatVersion;
    CloudMember<UserInfoData> info{"userInfoData"};
    CloudMember<UserCurrencyData> currency{"userCurrencyData"};
    CloudMember<UserOptionItemData> optionItem{"userOptionItemData"};
    CloudMember<UserChestData> chest{"userChestData"};
    CloudMember<UserCrewData> crew{"userCrewData"};
    CloudMember<UserBoatData> boat{"userBoatData"};
    CloudMember<UserCarryData> carry{"userCarryData"};
    CloudMember<UserQuestData> quest{"userQuestData"};
    CloudMember<UserRodData> rod{"userRodData"};
    CloudMember<UserReelData> reel{"userReelData"};
    CloudMember<UserFishLineData> fishLine{"userFishLineData"};
    CloudMember<UserAquariumData> aquarium{"userAquariumData"};
    CloudMember<UserCatalogData> catalog{"userCatalogData"};
    CloudMember<UserMapData> map{"userMapData"};
    CloudMember<UserDailyReserveData> dailyReserve{"userDailyReserveData"};
    CloudMember<UserTutorialData> tutorial{"userTutorialData"};
    CloudMember<UserShopFreeGoldData> shopFreeGold{"userShopFreeGold"};
    CloudMember<UserSummonData> summon{"userSummonData"};
    CloudMember<UserStatusData> status{"userStatusData"};
    CloudMember<UserContinuousLoginBaitData> continuousLoginBait{"userContinuousLoginBaitData"};
    CloudMember<UserEventMapData> eventMap{"userEventMapData"};
    CloudMember<UserBossQuestData> bossQuest{"userBossQuestData"};

    void forEach(auto visit)
    {
        [&](auto&... member) {
            (visit(member), ...);
        }(info, currency, optionItem, chest, crew, boat, carry, quest, rod, reel, fishLine, aquarium, catalog, map,
          dailyReserve, tutorial, shopFreeGold, summon, status, continuousLoginBait, eventMap, bossQuest);
    }

    void describe(Fields& fields)
    {
        fields("formatVersion", formatVersion);
        forEach([&](auto& member) { fields(member.name, member.record); });
    }

    /// What the records lost in the reading, since this version of the game no longer has it.
    std::vector<StaleEntry> stale;
};

/// The records of a cloud blob. One that is missing, null, not a record of its kind, lacking a member of its version
/// or holding what the game never writes stays null: a save from another version, or one damaged member, must not
/// cost a record that is here. What it holds that this version of the game no longer has is taken out. Nothing when
/// the text is no saved game at all; what is wrong with it is a warning.
std::optional<CloudData> parseCloudData(const std::string& json)
{
    std::optional<CloudData> parsed;
    log::guarded([&] {
        try {
            readJson(json, UnknownMembers::Ignore, [&](const Reader& in) {
                CloudData cloud;
                in.forEachMember([&](const std::string& name, const Reader& value) {
                    if (name == "formatVersion" && !value.isNull()) {
                        readValue(value, cloud.formatVersion);
                        if (cloud.formatVersion < 1)
                            value.fail("is no version of the save format");
                    }
                });
                in.forEachMember([&](const std::string& name, const Reader& value) {
                    cloud.forEach([&]<class T>(CloudMember<T>& member) {
                        if (name != member.name)
                            return;
                        try {
                            readValue(value.savedBy(cloud.formatVersion), member.record);
                            std::vector<StaleEntry> taken;
                            if (const std::string problem = member.record ? checkAndMend<T>(*member.record, taken) : "";
                                !problem.empty())
                                value.fail(problem);
                            cloud.stale.insert(cloud.stale.end(), taken.begin(), taken.end());
                        } catch (const FieldError& error) {
                            member.record = nullptr;
                            log::warning(format("The saved game's {0} is not readable, so this one is kept: {1}", name,
                                                error.what()));
                        }
                    });
                });
                bool isEmpty = true;
                cloud.forEach([&](const auto& member) { isEmpty = isEmpty && !member.record; });
                if (isEmpty)
                    in.fail("holds no record");
                parsed = std::move(cloud);
            });
        } catch (const FieldError& damage) {
            // Damaged as a header can be, and warned of as one is: what a cloud file holds is no fault of the game's.
            log::warning(format("The saved game's data cannot be read: {0}", damage.what()));
        }
    });
    return parsed;
}

/// Nothing for a text that holds no record; what is wrong with it is logged.
template <class T>
std::optional<T> parseWhole(const std::string& json)
{
    std::optional<T> parsed;
    log::guarded([&] { parsed = fromJson<std::optional<T>>(json, UnknownMembers::Ignore); });
    return parsed;
}

template <class Entry>
Entry* findEntry(std::vector<Entry>& entries, int tableId)
{
    const auto found = std::ranges::find(entries, tableId, &Entry::tableId);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void addMissing(std::vector<Entry>& restored, const std::vector<Entry>& local)
{
    for (const Entry& entry : local)
        if (!findEntry(restored, entry.tableId))
            restored.push_back(entry);
}

void merge(UserCrewData::Data& restored, const UserCrewData::Data& local)
{
    addMissing(restored.crewDatas, local.crewDatas);
    restored.m_equipId = local.m_equipId;
}

void merge(UserBoatData::Data& restored, const UserBoatData::Data& local)
{
    addMissing(restored.boatDatas, local.boatDatas);
    restored.equipId = local.equipId;
}

void merge(UserMapData::Data& restored, const UserMapData::Data& local)
{
    for (const auto& map : local.mapDatas) {
        if (auto* known = findEntry(restored.mapDatas, map.tableId))
            known->isEntry |= map.isEntry;
        else
            restored.mapDatas.push_back({.tableId = map.tableId});
    }
    restored.curMapId = local.curMapId;
}

void merge(UserCatalogData::Data& restored, const UserCatalogData::Data& local)
{
    for (int id : local.fishIds)
        if (std::ranges::count(restored.fishIds, id) == 0)
            restored.fishIds.push_back(id);
}

void merge(UserAquariumData::Data& restored, const UserAquariumData::Data& local)
{
    for (const auto& aquarium : local.aquariumDatas) {
        if (auto* known = findEntry(restored.aquariumDatas, aquarium.tableId)) {
            const int slotCount = std::max(known->slotCount, aquarium.slotCount);
            *known = aquarium;
            known->slotCount = slotCount;
        } else {
            auto& added = restored.aquariumDatas.emplace_back();
            added.tableId = aquarium.tableId;
            added.slotCount = aquarium.slotCount;
        }
    }
}

void merge(GearData& restored, const GearData& local)
{
    restored.tableId = std::max(restored.tableId, local.tableId);
}

void merge(UserInfoData::Data& restored, const UserInfoData::Data& local)
{
    const bool isNoAds = restored.isNoAds || local.isNoAds;
    restored = local;
    restored.isNoAds = isNoAds;
}

template <class Data>
void mergeRecord(std::shared_ptr<Data>& restored, const std::shared_ptr<Data>& local)
{
    if (restored && local)
        merge(*restored, *local);
    else if (local)
        restored = local;
}

/// How an entry that a load took out is logged.
void logTaken(const StaleEntry& entry, std::string_view from)
{
    log::warning(format("{0} {1}: {2}; taken out", from, nameOf(entry.record), entry.why));
}

} // namespace

void RestoreData::describe(Fields& fields)
{
    fields("userCrewData", userCrewData);
    fields("userBoatData", userBoatData);
    fields("userMapData", userMapData);
    fields("userAquariumData", userAquariumData);
    fields("userInfoData", userInfoData);
    fields("userRodData", userRodData);
    fields("userReelData", userReelData);
    fields("userFishLineData", userFishLineData);
    fields("userCatalogData", userCatalogData);
}

void UserDataSerializer::logStale(size_t known) const
{
    for (size_t i = known; i < m_stale.size(); ++i)
        logTaken(m_stale[i], "The saved record");
}

RecordsRead UserDataSerializer::readAllData()
{
    Preferences& preferences = Application::current().preferences();
    // After a damaged file, a record that could not be found in what was kept started over.
    const Preferences::Recovery recovery = preferences.recovery();
    const bool isLost = recovery == Preferences::Recovery::FromBackup || recovery == Preferences::Recovery::Salvaged ||
                        recovery == Preferences::Recovery::Restored;
    RecordsRead read{.format = storedFormat()};
    CloudData().forEach([&]<class T>(CloudMember<T>&) {
        switch (readData<T>()) {
        case Outcome::FromBackup: read.fromBackup.push_back(T::Key); break;
        case Outcome::Reset: read.reset.push_back(T::Key); break;
        case Outcome::Missing:
            if (isLost)
                read.reset.push_back(T::Key);
            break;
        default: break;
        }
    });
    read.stale = stale();
    // Whatever is written from now on is of this version; a record that it has not yet rewritten holds all that this
    // version's records hold too.
    preferences.setLong(FormatKey, SaveFormatVersion);
    return read;
}

void UserDataSerializer::writeAllData() const
{
    CloudData().forEach([this]<class T>(CloudMember<T>&) { writeData<T>(); });
}

bool UserDataSerializer::isDataEmpty()
{
    for (int key = 0; key < UserDataKeyCount; ++key)
        if (Application::current().preferences().has(nameOf(static_cast<eUserDataKey>(key))))
            return false;
    return true;
}

std::string UserDataSerializer::getParseCloudDataToByte() const
{
    return encrypt(getParseCloudDataToString());
}

CloudLoad UserDataSerializer::setParseCloudData(const std::string& bytes)
{
    return setParseCloudDataFromString(decrypt(bytes));
}

bool UserDataSerializer::canParseCloudData(const std::string& bytes)
{
    return parseCloudData(decrypt(bytes)).has_value();
}

std::string UserDataSerializer::getParseCloudDataToString() const
{
    CloudData cloud;
    cloud.forEach([this]<class T>(CloudMember<T>& member) { member.record = getData<T>(); });
    return toJson(cloud);
}

CloudLoad UserDataSerializer::setParseCloudDataFromString(const std::string& json)
{
    auto cloud = parseCloudData(json);
    if (!cloud)
        return {};
    CloudLoad loaded{.isLoaded = true, .stale = cloud->stale, .isNewer = cloud->formatVersion > SaveFormatVersion};
    for (const StaleEntry& entry : loaded.stale)
        logTaken(entry, "The cloud save's record");
    // A record that the blob does not carry is held as it is stored here, so that its component reloads its own state
    // (and its timed works, which the load has stopped) instead of keeping half of it or starting over.
    cloud->forEach([this, &loaded]<class T>(CloudMember<T>& member) {
        if (member.record) {
            setData<T>(member.record);
        } else {
            readData<T>();
            loaded.kept.push_back(T::Key);
        }
    });
    return loaded;
}

bool UserDataSerializer::setRestoreData(const std::string& loadData)
{
    const auto restored = parseWhole<RestoreData>(loadData);
    if (restored)
        setRestoreData(*restored);
    return restored.has_value();
}

void UserDataSerializer::setRestoreData(const RestoreData& loadData)
{
    setData<UserCrewData>(loadData.userCrewData);
    setData<UserBoatData>(loadData.userBoatData);
    setData<UserInfoData>(loadData.userInfoData);
    setData<UserMapData>(loadData.userMapData);
    setData<UserAquariumData>(loadData.userAquariumData);
    setData<UserRodData>(loadData.userRodData);
    setData<UserReelData>(loadData.userReelData);
    setData<UserFishLineData>(loadData.userFishLineData);
    setData<UserCatalogData>(loadData.userCatalogData);
}

std::string UserDataSerializer::getRestoreData(const std::string& json) const
{
    auto restored = fromJson<std::optional<RestoreData>>(json.empty() ? "null" : json, UnknownMembers::Ignore);
    if (!restored)
        return toJson(RestoreData());
    mergeRecord(restored->userCrewData, getData<UserCrewData>());
    mergeRecord(restored->userBoatData, getData<UserBoatData>());
    mergeRecord(restored->userMapData, getData<UserMapData>());
    mergeRecord(restored->userAquariumData, getData<UserAquariumData>());
    mergeRecord(restored->userInfoData, getData<UserInfoData>());
    mergeRecord(restored->userRodData, getData<UserRodData>());
    mergeRecord(restored->userReelData, getData<UserReelData>());
    mergeRecord(restored->userFishLineData, getData<UserFishLineData>());
    mergeRecord(restored->userCatalogData, getData<UserCatalogData>());
    return toJson(*restored);
}
