#include "engine/app/Application.h"
#include "engine/core/Assets.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "game/Components.h"
#include "game/shell/resources/InstallCheck.h"
#include "game/shell/settings/GameConstants.h"
#include "klib/core/data/AES.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using engine::format;
using engine::readFile;
using engine::writeFileAtomically;

/// A copy of the baked assets, of which one file at a time is damaged and then mended.
class Install {
public:
    Install()
    {
        fs::copy(fs::path(engine::executableDir()) / "assets", m_assets, fs::copy_options::recursive);
        const nlohmann::json cipher = nlohmann::json::parse(readFile(m_assets / "Settings/Cipher.json").value());
        m_iv = cipher.at("iv");
        m_key = cipher.at("key");
    }

    const fs::path& assets() const { return m_assets; }
    std::string open(const std::string& file) const { return KLib::AES::Decode(text(file), m_iv, m_key); }
    std::string seal(std::string_view text) const { return KLib::AES::Encode(text, m_iv, m_key); }
    std::string text(const std::string& file) const { return readFile(m_assets / file).value(); }

    /// What the start says with `file` replaced by `contents` (none: removed), or nothing when it goes on.
    std::optional<std::string> startWith(const std::string& file, const std::optional<std::string>& contents)
    {
        const std::string original = text(file);
        if (contents)
            writeFileAtomically(m_assets / file, *contents);
        else
            fs::remove(m_assets / file);
        std::optional<std::string> refusal;
        {
            const engine::Application application({.dataDir = m_data.path(), .assetDir = m_assets});
            registerGameComponents();
            try {
                checkInstall();
            } catch (const std::runtime_error& error) {
                refusal = error.what();
            }
        }
        writeFileAtomically(m_assets / file, original);
        return refusal;
    }

private:
    TempFolder m_folder, m_data;
    fs::path m_assets = m_folder.path() / "assets";
    std::string m_iv, m_key;
};

struct Damage {
    std::string how;
    std::optional<std::string> contents;
    /// A row that nothing names may be gone: the game plays without it.
    bool mayGoOn = false;
};

/// The ways in which a file can be damaged that matter to its kind.
std::vector<Damage> damagesOf(const Install& install, const std::string& file)
{
    const std::string text = install.text(file);
    std::vector<Damage> damages = {{"missing", std::nullopt},
                                   {"empty", ""},
                                   {"cut in half", text.substr(0, text.size() / 2)},
                                   {"not JSON", "\x89PNG\r\n"}};
    const std::string extension = fs::path(file).extension();
    if (extension == ".json") {
        damages.push_back({"of the wrong type", "[]"});
        // Every field of a setting or a font has a default.
        if (!file.starts_with("Settings/") && !file.starts_with("Font/"))
            damages.push_back({"an empty object", "{}"});
    } else if (extension == ".txt") {
        const nlohmann::json rows = nlohmann::json::parse(install.open(file));
        damages.push_back({"without rows", install.seal("[]")});
        damages.push_back({"not JSON inside", install.seal("not JSON")});
        for (const auto& [how, index] :
             {std::pair{"without its first row", size_t{0}}, {"without its last row", rows.size() - 1}}) {
            nlohmann::json fewer = rows;
            fewer.erase(index);
            damages.push_back({how, install.seal(fewer.dump()), true});
        }
    }
    return damages;
}

/// The files are shared out among this many tests, which run side by side: each start takes a good part of a second,
/// and all of them in one test would take longer than a busy machine allows a test.
constexpr int SweepShares = 8;

class InstallSweep : public testing::TestWithParam<int> {};

/// Every file that the bake lists, damaged in each way that matters to it: the start refuses each damaged table, text,
/// setting, font, scene and template, naming that file and no other, and goes on without damaged art or sound.
TEST_P(InstallSweep, EveryFileDamagedIsRefusedByNameOrLeftOut)
{
    Install install;
    std::vector<std::string> files;
    std::istringstream lines(install.text("Assets.index"));
    for (std::string line; std::getline(lines, line);)
        files.push_back(line);
    files.push_back("Assets.index");
    std::erase_if(files, [&, index = 0](const std::string&) mutable { return index++ % SweepShares != GetParam(); });

    int cases = 0, refused = 0, wentOn = 0;
    std::vector<std::string> wrong;
    for (const std::string& file : files) {
        const std::string extension = fs::path(file).extension();
        // The services fall back on their defaults, and say so.
        const bool isServices = file == "Settings/Services.json";
        const bool isNeeded = extension == ".json" || extension == ".txt" || file == "Assets.index";
        for (auto [how, contents, mayGoOn] : damagesOf(install, file)) {
            mayGoOn |= isServices;
            ++cases;
            const std::optional<std::string> said = install.startWith(file, contents);
            (said ? refused : wentOn)++;
            const std::string expected = format("The game's file {0} is {1}; reinstall the game.",
                                                (install.assets() / file).string(), contents ? "damaged" : "missing");
            if (isNeeded ? said != expected && !(mayGoOn && !said) : said.has_value())
                wrong.push_back(format("{0} {1}: {2}", file, how, said.value_or("the game went on")));
        }
    }
    std::cout << format("{0} cases over {1} files: {2} refused, {3} went on, {4} wrong\n", cases, files.size(), refused,
                        wentOn, wrong.size());
    for (const std::string& fault : wrong)
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Long, InstallSweep, testing::Range(0, SweepShares));

} // namespace
