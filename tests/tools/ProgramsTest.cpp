/*
 * Runs the built game, the drive tool and the save tool as separate processes and judges them by
 * exit status, output and the files they leave. run hands a shell script to the system and
 * collects both outputs; answersIn turns the drive tool's output into one JSON value a line. The
 * scripts start in the test's own temporary folder, so relative data folders such as saves land
 * there. An open Preferences keeps the programs out of its data folder, so its lifetime matters
 * wherever a program uses the same one.
 */
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "klib/core/data/AES.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the built programs as a player or a script would: in a process of their own, in English, with no display.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out, err;
    };

    /// Runs a shell script in the test's folder, with the programs on its path.
    Outcome run(const std::string& script, const std::string& input = {})
    {
        // The script's input, output and errors are the files in, out and err of the test's
        // folder. A script can therefore read its own log while it runs, and in also serves as a
        // path that cannot be a folder.
        writeFileAtomically(pathOf("in"), input);
        // What the display's libraries leak would change a sanitized program's status and add to its output.
        const int status = std::system(
            format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER LC_ALL LC_MESSAGES && "
                   "export LSAN_OPTIONS=detect_leaks=0 LANG=en_US.UTF-8 PATH='{1}':\"$PATH\" && ({2}) <in >out 2>err",
                   pathOf(""), m_programs.string(), script)
                .c_str());
        // WEXITSTATUS gives the code the shell ended with, which for a program killed by a signal
        // is 128 plus the signal's number, and so neither 0 nor 1.
        return {WEXITSTATUS(status), readFile(pathOf("out")).value(), readFile(pathOf("err")).value()};
    }

    static std::vector<Json> answersIn(const Outcome& outcome)
    {
        std::vector<Json> answers;
        std::istringstream lines(outcome.out);
        // A line that is not JSON makes parse throw, which fails the test, so nothing but answers
        // may reach the standard output.
        for (std::string line; std::getline(lines, line);)
            answers.push_back(Json::parse(line));
        return answers;
    }

    // An empty name gives the folder with a slash at its end, which the expected messages below
    // build on.
    std::string pathOf(const char* name) const { return m_folder.path() / name; }

    const fs::path m_programs = executableDir();
    TempFolder m_folder;
};

TEST_F(ProgramsTest, ABadStartSaysWhyInOneLine)
{
    // Has to live until the end of the test: it is what makes the cases on taken fail with "in
    // use".
    const Preferences otherCopy(pathOf("taken"));
    fs::copy_file(m_programs / "lurewick", pathOf("without-assets"));
    // Laid out as an install whose share/ lost the assets.
    fs::create_directory(pathOf("bin"));
    fs::copy_file(m_programs / "lurewick", pathOf("bin/lurewick"));
    // A folder stands where the lock file belongs, so opening the lock fails with "Is a
    // directory".
    fs::create_directories(pathOf("locked/lock"));
    // run unsets the display, so the first case has none, and the second names one that does not
    // exist. in/saves cannot be made because in is a file.
    const std::pair<std::string, std::string> cases[] = {
        {"lurewick --data-dir saves", "No display"},
        {"DISPLAY=/nowhere:0 lurewick --data-dir saves", "No display"},
        {"./without-assets --data-dir saves", "assets are missing"},
        {"bin/lurewick --data-dir saves",
         format("assets are missing from {0}bin/assets and from {0}share/lurewick/assets\n", pathOf(""))},
        {"lurewick --data-dir saves --fast", "--fast"},
        {"lurewick --data-dir in/saves", "Cannot write to the data folder in/saves"},
        {"lurewick --data-dir locked", "Cannot open the lock file locked/lock in the data folder: Is a directory"},
        {"lurewick --data-dir taken", "in use"},
        {"lurewick-drive --data-dir taken", "in use"},
        {"lurewick-drive --data-dir saves --now teatime", "teatime"},
        {"lurewick-drive --data-dir saves --size 0x0", "--size"},
        {"echo {} | lurewick-save load taken -", "in use"},
        {"echo '{\"gold\": -1}' | lurewick-save set saves Currency -", "Currency: "},
    };
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(command);
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, AllOf(StartsWith("lurewick"), HasSubstr(reason)));
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }
}

TEST_F(ProgramsTest, TheSaveToolWritesBackWhatItShowsAsTheGameWouldAndTheGameReadsIt)
{
    // The programs write to their data folder, so they get a copy and the stored save stays as it
    // is.
    fs::copy(fs::path(LUREWICK_SOURCE_DIR) / "tests/saves/frozen-1", pathOf("frozen"), fs::copy_options::recursive);
    ASSERT_EQ(run("lurewick-save show frozen >shown.json && lurewick-save load copy shown.json").status, 0);
    {
        // The block closes both folders before the next run; a Preferences still open on frozen
        // would make the programs there end with "in use".
        const Preferences frozen(pathOf("frozen")), copy(pathOf("copy"));
        const Json shown = Json::parse(readFile(pathOf("shown.json")).value());
        for (const auto& [key, value] : shown.items()) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(copy.has(key));
            // A value may be text or a number, so both readings are compared.
            EXPECT_EQ(copy.getString(key), frozen.getString(key));
            EXPECT_EQ(copy.getLong(key), frozen.getLong(key));
        }
    }

    const Outcome played = run("echo '{\"gold\": 4321}' | lurewick-save set frozen Currency - && "
                               "printf 'wait 10\\nstate\\n' | lurewick-drive --data-dir frozen");
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(answersIn(played).back().at("gold"), 4321);
}

TEST_F(ProgramsTest, ABrokenInstallIsRefusedWithTheNameOfTheFile)
{
    // A copy of the game and its assets, of which each case damages one file and then mends it.
    const fs::path install = pathOf("install"), assets = install / "assets";
    fs::create_directory(install);
    for (const char* program : {"lurewick", "lurewick-drive"})
        fs::copy_file(m_programs / program, install / program);
    fs::copy(m_programs / "assets", assets, fs::copy_options::recursive);

    const Json cipher = Json::parse(readFile(assets / "Settings/Cipher.json").value());
    // 43 characters and one '=' are 44 x 3 / 4 - 1 = 32 bytes in Base64, so otherKey is of full
    // length and only its value is wrong.
    const std::string iv = cipher.at("iv"), key = cipher.at("key"), otherKey = std::string(43, 'B') + '=';
    // Encrypts with the install's own key, so the damage lies in the text and shows only after
    // decryption.
    const auto sealed = [&](std::string_view text) { return KLib::AES::Encode(text, iv, key); };
    // One row is a valid table by itself; the fault is that other rows name ids it no longer
    // holds.
    const auto firstRowOf = [](const std::string& table) { return Json::array({Json::parse(table).at(0)}).dump(); };
    const auto halfOf = [&](const std::string& file) {
        const std::string text = readFile(assets / file).value();
        return text.substr(0, text.size() / 2);
    };

    struct Case {
        std::string file;
        std::optional<std::string> contents; // None: the file is gone.
        std::string how;
        std::optional<std::string> list = {}; // In place of Assets.index.
    };
    // All the damage is prepared while the assets are still whole, since halfOf and Decode read
    // them. Nothing is written to them before the loop over the cases.
    std::vector<Case> cases;
    for (const std::string file :
         {"Settings/Cipher.json", "Settings/GameSettings.json", "Settings/DebugSettings.json", "Fish/Mackerel.json",
          "Scenes/Play.json", "UI/Window/UIShopWindow/UIShopWindow.json"})
        for (const auto& [contents, how] : std::initializer_list<std::pair<std::optional<std::string>, const char*>>{
                 {std::nullopt, "missing"},
                 {"", "empty"},
                 {halfOf(file), "cut in half"},
                 {"\x89PNG\r\n", "not JSON"},
                 {"[]", "of the wrong type"},
             })
            cases.push_back({file, contents, how});
    cases.push_back({"Settings/Cipher.json", R"({"key": "c2hvcnQ=", "iv": "c2hvcnQ="})", "with a key too short"});
    cases.push_back(
        {"Settings/Cipher.json", Json{{"key", otherKey}, {"iv", iv}}.dump(), "with a key that sealed nothing"});
    cases.push_back({"Fish/Mackerel.json", R"({"extends": "Fish/Nothing"})", "extending nothing"});
    cases.push_back({"Scenes/Play.json", "{}", "holding nothing"});
    for (const std::string file : {"Table/FishTable.txt", "Table/StringTable.txt"}) {
        // Two layers can be damaged here: the encrypted file, as when half of it is cut off, and
        // the JSON inside, for which sealed encrypts the altered text again.
        const std::string plain = KLib::AES::Decode(readFile(assets / file).value(), iv, key);
        for (const auto& [contents, how] : std::initializer_list<std::pair<std::optional<std::string>, const char*>>{
                 {std::nullopt, "missing"},
                 {"", "empty"},
                 {halfOf(file), "cut in half"},
                 {KLib::AES::Encode(plain, iv, otherKey), "under another key"},
                 {plain, "not encrypted"},
                 {sealed(plain.substr(0, plain.size() / 2)), "cut in half before it was encrypted"},
                 {sealed("not JSON"), "not JSON"},
                 {sealed(R"({"id": 1})"), "of the wrong type"},
                 {sealed("[]"), "without rows"},
                 {sealed(R"([{"id": "first"}])"), "with a row that does not fit"},
                 {sealed(firstRowOf(plain)), "without the rows that others name"},
             })
            cases.push_back({file, contents, how});
    }
    // 9006 is a text that only the code names.
    Json strings;
    // push_back turns the null value into an array, so the result is the table without row 9006.
    for (const Json& row : Json::parse(KLib::AES::Decode(readFile(assets / "Table/StringTable.txt").value(), iv, key)))
        if (row.at("id") != 9006)
            strings.push_back(row);
    cases.push_back({"Table/StringTable.txt", sealed(strings.dump()), "without a text that the game names"});
    cases.push_back({"Assets.index", std::nullopt, "missing"});
    cases.push_back({"Assets.index", halfOf("Assets.index"), "cut in half"});
    cases.push_back({"Assets.index", "\x89PNG\r\n", "not a list of files"});
    // A window that the list no longer names is read all the same, since the game opens it.
    std::string withoutWindows;
    std::istringstream lines(readFile(assets / "Assets.index").value());
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("UI/Window/"))
            withoutWindows += line + '\n';
    cases.push_back({"UI/Window/UIShopWindow/UIShopWindow.json", "", "emptied and not listed", withoutWindows});

    const std::string list = readFile(assets / "Assets.index").value();
    for (const auto& [file, contents, how, otherList] : cases) {
        SCOPED_TRACE(file + ' ' + how);
        const std::string original = readFile(assets / file).value();
        // The list is written before the damage, because Assets.index is itself the damaged file
        // in some cases and would be made whole again the other way round.
        writeFileAtomically(assets / "Assets.index", otherList.value_or(list));
        if (contents)
            writeFileAtomically(assets / file, *contents);
        else
            fs::remove(assets / file);
        const std::string said = format("The game's file {0} is {1}; reinstall the game.", (assets / file).string(),
                                        contents ? "damaged" : "missing");

        // A start that is not refused answers the command and ends at once, however slow the machine is; only then
        // is the game itself run, which would otherwise play on.
        const Outcome driven = run("install/lurewick-drive --data-dir saves", "state\n");
        if (driven.status == 1) {
            // Status 1 can also follow from a failed command or a logged error, so the message has
            // to be checked too.
            EXPECT_THAT(driven.err, HasSubstr("lurewick-drive: " + said + '\n'));
            const Outcome game = run("SDL_VIDEODRIVER=offscreen install/lurewick --data-dir saves");
            EXPECT_EQ(game.status, 1);
            EXPECT_EQ(game.err, "lurewick: " + said + '\n');
        } else {
            // Reported without leaving the loop, so the file is mended and the remaining cases
            // still run.
            ADD_FAILURE() << file << " " << how << ": the start was not refused (status " << driven.status << ")";
        }
        writeFileAtomically(assets / file, original);
        writeFileAtomically(assets / "Assets.index", list);
    }

    // Art falls back on its own.
    for (const char* file : {"Art/Fish.atlas", "Art/Sprites.index"}) {
        SCOPED_TRACE(file);
        const std::string original = readFile(assets / file).value();
        writeFileAtomically(assets / file, "\x89PNG\r\n");
        // What is missing is logged, so only the answer tells that play began.
        const Outcome driven = run("install/lurewick-drive --data-dir saves", "until PlayState :\n");
        const std::vector<Json> answers = answersIn(driven);
        // The size is tested first, so that having no answer fails the check instead of reading
        // past the end.
        EXPECT_TRUE(answers.size() == 1 && answers[0].at("ok") == true) << driven.out << driven.err;
        writeFileAtomically(assets / file, original);
    }
}

TEST_F(ProgramsTest, TheGameRunsWithoutASoundDeviceAndSavesWhenTerminated)
{
    // kill -0 only asks whether the game still lives, so the loop ends if it dies early as well as
    // when play begins. The word terminating parts what was logged before the signal from what
    // follows, and wait makes the game's status the script's own.
    const Outcome outcome =
        run("XDG_DATA_HOME=$PWD SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=absent lurewick --debug & "
            "while kill -0 $! && ! grep -q 'PlayState :' err; do sleep 0.1; done; "
            "echo terminating >&2; kill $!; wait $!");

    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_THAT(outcome.err.substr(outcome.err.find("terminating")), HasSubstr("[Aquarium] Save"));
    // XDG_DATA_HOME is the test's folder, so the save lies in lurewick below it.
    EXPECT_TRUE(Preferences(pathOf("lurewick")).holdsText("Aquarium"));
}

TEST_F(ProgramsTest, TheDriveToolAnswersEachCommandWithOneLine)
{
    // The checks below pick bench and state by position, 8 and 10, so a command put before them
    // moves those numbers.
    const std::vector<std::string> commands = {"until PlayState :", "wait 1.5",      "press 10 20", "move 30 40",
                                               "release",           "tap 5 5",       "back",        "away 60",
                                               "bench 2",           "shot view.png", "state"};
    std::string script;
    for (const std::string& command : commands)
        script += command + '\n';

    // The size returns in the picture's header: 640 is 0x0280 and 480 is 0x01e0. They start at
    // byte 16, after the 8-byte signature, the 4-byte length and IHDR.
    const Outcome outcome =
        run("lurewick-drive --data-dir saves --seed 7 --size 640x480 --now '2026-03-01 09:00:00' --offline", script);

    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const std::vector<Json> answers = answersIn(outcome);
    ASSERT_EQ(answers.size(), commands.size()) << outcome.out;
    for (const Json& answer : answers)
        EXPECT_EQ(answer.at("ok"), true) << answer;

    const Json& bench = answers[8];
    EXPECT_GT(bench.at("drawCalls"), 0);
    for (const char* timing : {"updateMs", "drawMs"})
        for (const char* figure : {"p50", "p99", "max"})
            EXPECT_GT(bench.at(timing).at(figure), 0) << timing << ' ' << figure;

    // A PNG's header holds its width and height, high byte first.
    EXPECT_EQ(readFile(pathOf("view.png")).value().substr(12, 12), std::string("IHDR\0\0\x02\x80\0\0\x01\xe0", 12));

    const Json& state = answers[10];
    EXPECT_EQ(state.at("scene"), "Play");
    EXPECT_EQ(state.at("playState"), "Cartoon");
    EXPECT_EQ(state.at("fishingState"), nullptr);
    EXPECT_EQ(state.at("timeScale"), 1);
    EXPECT_EQ(state.at("errors"), 0);
    EXPECT_GT(state.at("gold"), 0);
    for (const char* list : {"windows", "controls", "texts"})
        EXPECT_TRUE(state.at(list).is_array()) << list;

    // The clock starts at 09:00:00 and away adds 60 seconds. The seconds of play come on top, so
    // only the minute is compared.
    const DateTime savedClock(Preferences(pathOf("saves")).getLong("Clock.Time"));
    EXPECT_EQ(savedClock.toString("yyyy-MM-dd HH:mm"), "2026-03-01 09:01");
}

TEST_F(ProgramsTest, TheDriveToolGoesOnAfterAFailureAndEndsWithStatusOne)
{
    const Outcome failed = run("lurewick-drive --data-dir saves", "dance\nwait soon\ntap Nothing\nbench 0\nwait 0\n");

    EXPECT_EQ(failed.status, 1);
    const std::vector<Json> answers = answersIn(failed);
    ASSERT_EQ(answers.size(), 5u);
    // Four commands are wrong in different ways, and the fifth shows that the tool still obeys
    // afterwards.
    for (const Json& answer : std::span(answers).first(4))
        EXPECT_TRUE(answer.at("ok") == false && answer.at("error") != "") << answer;
    EXPECT_EQ(answers[4], Json({{"ok", true}}));

    // The temporary is gone at the end of the statement, which frees the folder for the tool.
    Preferences(pathOf("spoilt")).setString("Currency", "unreadable");
    const Outcome logged = run("lurewick-drive --data-dir spoilt", "until PlayState :\nstate\n");

    // Both commands are valid ones; the error logged over the unreadable value is what makes the
    // status 1.
    EXPECT_EQ(logged.status, 1);
    EXPECT_EQ(answersIn(logged).at(1).at("errors"), 1);
}

} // namespace
} // namespace engine
