#include "engine/app/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/settings/GameConstants.h"
#include "klib/core/data/AES.h"
#include "services/local/SavedGameFile.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <iostream>
#include <iterator>

#include <unistd.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// The holder classes of the records, in the order of their keys.
template <class... T>
struct RecordList {
    static void forEach(auto visit) { (visit.template operator()<T>(), ...); }
};

using Records =
    RecordList<UserInfoData, UserCurrencyData, UserOptionItemData, UserChestData, UserCrewData, UserBoatData,
               UserCarryData, UserQuestData, UserRodData, UserReelData, UserFishLineData, UserAquariumData,
               UserCatalogData, UserMapData, UserDailyReserveData, UserTutorialData, UserShopFreeGoldData,
               UserSummonData, UserContinuousLoginBaitData, UserStatusData, UserEventMapData, UserBossQuestData>;

bool isRecord(std::string_view key)
{
    bool found = false;
    Records::forEach([&]<class T> { found = found || key == nameOf(T::Key); });
    return found;
}

/// An application on a folder of its own, for the game's settings and tables; the player's folder stays untouched.
class ScratchApplication {
public:
    ScratchApplication()
    {
        std::string folder = fs::temp_directory_path() / "lurewick-save-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("Cannot make a folder in " + fs::temp_directory_path().string());
        m_folder = folder;
        m_application.emplace(ApplicationOptions{.dataDir = m_folder});
    }
    ScratchApplication(const ScratchApplication&) = delete;
    ~ScratchApplication()
    {
        m_application.reset();
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

private:
    fs::path m_folder;
    std::optional<Application> m_application;
};

/// The stored JSON of a record, or nothing when it does not decrypt to JSON.
std::optional<Json> decrypted(const std::string& text)
{
    const std::string json = KLib::AES::Decode(text, GameConstants::AESIv(), GameConstants::AESKey());
    Json parsed = Json::parse(json, nullptr, false);
    return json.empty() || parsed.is_discarded() ? std::nullopt : std::optional<Json>(std::move(parsed));
}

/// Every row of the preferences as it is stored, read without taking the folder from a game that may hold it.
std::map<std::string, Json> storedRows(const fs::path& dataDir)
{
    const fs::path path = dataDir / "preferences.sqlite";
    if (!fs::is_regular_file(path))
        throw std::runtime_error(format("There is no saved game in {0}", dataDir.string()));
    // A file in the log's mode that is only read leaves the log and its index behind, which the last connection to
    // close takes away when it may write; a folder that cannot be written is read all the same.
    sqlite3* handle = nullptr;
    int opened = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    if (opened != SQLITE_OK) {
        sqlite3_close(handle);
        opened = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    }
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (opened != SQLITE_OK ||
        sqlite3_prepare_v2(handle, "SELECT key, value FROM preferences", -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(format("Cannot read {0}: {1}", path.string(), sqlite3_errmsg(handle)));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> rows(statement, sqlite3_finalize);
    const auto textAt = [&](int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    };

    std::map<std::string, Json> stored;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        const int type = sqlite3_column_type(statement, 1);
        stored[textAt(0)] = type == SQLITE_NULL                          ? Json()
                            : type == SQLITE_TEXT || type == SQLITE_BLOB ? Json(textAt(1))
                                                                         : Json(sqlite3_column_int64(statement, 1));
    }
    if (step != SQLITE_DONE)
        throw std::runtime_error(format("Cannot read {0}: {1}", path.string(), sqlite3_errmsg(handle)));
    return stored;
}

/// The records first, by their names and decrypted, and then the other keys as they are.
Json show(const fs::path& dataDir, const std::vector<std::string>& keys)
{
    std::map<std::string, Json> stored = storedRows(dataDir);
    for (const std::string& key : keys)
        if (!stored.contains(key))
            throw std::runtime_error(format("The saved game in {0} holds no {1}", dataDir.string(), key));

    const ScratchApplication scratch;
    Json shown = Json::object();
    const auto add = [&](const std::string& key, const Json& value) {
        if (keys.empty() || std::ranges::count(keys, key) > 0)
            shown[key] = value;
    };
    Records::forEach([&]<class T> {
        const auto found = stored.find(nameOf(T::Key));
        if (found == stored.end())
            return;
        const std::optional<Json> json = found->second.is_string() ? decrypted(found->second) : std::nullopt;
        if (!json)
            std::cerr << "lurewick-save: " << found->first << " does not decrypt, so it is shown as it is stored\n";
        add(found->first, json.value_or(found->second));
        stored.erase(found);
    });
    for (const auto& [key, value] : stored)
        add(key, value);
    return shown;
}

Json showCloud(const fs::path& file)
{
    const std::optional<std::string> bytes = readFile(file);
    if (!bytes)
        throw std::runtime_error(format("Cannot read {0}", file.string()));
    const ScratchApplication scratch;
    try {
        if (std::optional<Json> json = decrypted(services::SavedGameFile::parse(*bytes).data))
            return *json;
        throw FieldError("the data does not decrypt");
    } catch (const FieldError& damage) {
        throw std::runtime_error(format("{0} is no saved game: {1}", file.string(), damage.what()));
    }
}

/// Reads a record as the game reads one of its own, with every member of this version's format, but refuses members
/// that it does not know, since a misspelt one would leave its member as a new game has it. What the game takes out
/// of a record at its next start, as no longer in the game, is written as it is given.
template <class T>
DataSerializer::Record<T> recordOf(const Json& json)
{
    DataSerializer::Record<T> record;
    const Reader in = Reader(json, UnknownMembers::Fail).savedBy(SaveFormatVersion);
    readValue(in, record);
    if (!record)
        in.fail("it holds no record");
    if (const std::string problem = problemWith<T>(*record); !problem.empty())
        in.fail(problem);
    return record;
}

/// Writes what `values` holds into the saved game of `dataDir`, in one transaction: records, given as JSON objects,
/// as the game writes them, and any other key as it is given; null removes a key. Nothing is written unless all of it
/// can be.
void store(const fs::path& dataDir, const Json& values)
{
    if (!values.is_object())
        throw std::runtime_error("What is to be written is no JSON object");
    Application application({.dataDir = dataDir});
    GameTableManager::instance().initialize();
    Preferences& preferences = application.preferences();
    UserDataSerializer records;

    std::vector<Action> writes;
    for (const auto& [key, value] : values.items()) {
        try {
            if (isRecord(key) && value.is_object()) {
                Records::forEach([&]<class T> {
                    if (key == nameOf(T::Key))
                        writes.push_back([&records, record = recordOf<T>(value)] { records.setData<T>(record); });
                });
            } else if (value.is_null()) {
                writes.push_back([&preferences, key] { preferences.remove(key); });
            } else if (value.is_string()) {
                writes.push_back(
                    [&preferences, key, text = value.get<std::string>()] { preferences.setString(key, text); });
            } else if (value.is_number_integer()) {
                writes.push_back(
                    [&preferences, key, number = value.get<std::int64_t>()] { preferences.setLong(key, number); });
            } else {
                throw FieldError("a preference holds a text or a whole number");
            }
        } catch (const FieldError& error) {
            throw std::runtime_error(format("{0}: {1}", key, error.what()));
        }
    }
    for (const Action& write : writes)
        write();
    if (!preferences.commit())
        throw std::runtime_error(format("Cannot write to {0}", (dataDir / "preferences.sqlite").string()));
}

Json parsed(const std::string& file)
{
    const std::optional<std::string> text =
        file == "-" ? std::optional<std::string>(std::string(std::istreambuf_iterator<char>(std::cin), {}))
                    : readFile(file);
    if (!text)
        throw std::runtime_error(format("Cannot read {0}", file));
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded())
        throw std::runtime_error(format("{0} holds no JSON", file == "-" ? "The input" : file));
    return json;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App commandLine("Shows and writes the records of Lurewick's saved games.", "lurewick-save");
    commandLine.require_subcommand(1);
    std::string dataDir, file, record;
    std::vector<std::string> keys;

    CLI::App& showCommand = *commandLine.add_subcommand(
        "show", "Prints a saved game as one JSON object: each record by its name, decrypted, and the other keys");
    showCommand.add_option("data-dir", dataDir, "The data folder")->required();
    showCommand.add_option("keys", keys, "Only these records or keys");
    CLI::App& showCloudCommand =
        *commandLine.add_subcommand("show-cloud", "Prints the records of a saved game in the cloud folder");
    showCloudCommand.add_option("file", file, "The cloud file")->required();
    CLI::App& setCommand =
        *commandLine.add_subcommand("set", "Writes one record, given as JSON, as the game writes it");
    setCommand.add_option("data-dir", dataDir, "The data folder")->required();
    setCommand.add_option("record", record, "The record's name, such as Currency")->required();
    setCommand.add_option("json", file, "A file of the record's JSON, or - for standard input")->required();
    CLI::App& loadCommand =
        *commandLine.add_subcommand("load", "Writes the records and keys of an object that show printed");
    loadCommand.add_option("data-dir", dataDir, "The data folder")->required();
    loadCommand.add_option("file", file, "The JSON file, or - for standard input")->required();

    try {
        commandLine.parse(argc, argv);
        log::setPrintLevel(log::Level::Warning);
        if (showCommand) {
            std::cout << show(dataDir, keys).dump(2) << '\n';
        } else if (showCloudCommand) {
            std::cout << showCloud(file).dump(2) << '\n';
        } else if (setCommand) {
            if (!isRecord(record))
                throw std::runtime_error(format("There is no record {0}", record));
            Json values = Json::object();
            values[record] = parsed(file);
            if (!values[record].is_object())
                throw std::runtime_error(format("{0}: a record is a JSON object", record));
            store(dataDir, values);
        } else {
            store(dataDir, parsed(file));
        }
        return log::errorCount() > 0 ? 1 : 0;
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "lurewick-save: " << error.what() << '\n';
        return 1;
    }
}
