#include "game/shell/resources/InstallCheck.h"

#include "engine/core/Assets.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "engine/ui/text/Font.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/rules/SceneRules.h"
#include "game/shell/resources/rules/TableRules.h"
#include "game/shell/resources/rules/TemplateRules.h"
#include "game/shell/settings/DebugSettings.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/settings/GameSettings.h"
#include "game/shell/text/LanguageHelper.h"
#include "game/shell/text/LocalManager.h"
#include "klib/core/data/AES.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// The kinds of file that the bake makes.
const std::set<fs::path> BakedExtensions = {".json", ".txt", ".atlas", ".index", ".ogg"};
/// The folders of the install whose files are no templates.
const std::set<fs::path> ByOtherLoaders = {"Settings", "Font", "Table"};

/// This thread's, which the machine's load does not change much.
double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// The files that the bake made, the cipher first, since it opens the tables, and then the other settings.
std::vector<std::string> listedFiles()
{
    const std::string list = std::string(Assets::ListPath).append(Assets::ListExtension);
    const std::optional<std::string> text = Assets::read(Assets::ListPath, Assets::ListExtension);
    if (!text)
        throw AssetError(list, "is missing");
    if (!text->ends_with('\n'))
        throw AssetError(list, "is cut short");

    std::vector<std::string> files;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (!BakedExtensions.contains(fs::path(line).extension()))
            throw AssetError(list, "lists \"" + line + "\", which the bake does not make");
        files.push_back(line);
    }
    std::ranges::stable_partition(files, [](const std::string& file) { return file.starts_with("Settings/"); });
    std::ranges::stable_partition(files, [](const std::string& file) { return file == "Settings/Cipher.json"; });
    return files;
}

/// Runs `read`, and makes what it throws an AssetError of `file`.
void reading(const std::string& file, const std::function<void()>& read)
{
    try {
        read();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        throw AssetError(file, error.what());
    }
}

/// The services' own settings are left out: the services fall back on their defaults, and say so.
void readSettings(const std::string& resource)
{
    if (resource == "Settings/Cipher") {
        const std::string sample = "[]";
        const std::string &iv = GameConstants::AESIv(), &key = GameConstants::AESKey();
        if (KLib::AES::Decode(KLib::AES::Encode(sample, iv, key), iv, key) != sample)
            throw std::runtime_error("holds no key and IV that the cipher takes");
    } else if (resource == "Settings/GameSettings") {
        GameSettings::instance();
    } else if (resource == "Settings/DebugSettings") {
        DebugSettings::instance();
    }
}

/// The templates that a template's file extends, its children's included.
void addBasesOf(const Json& node, std::vector<std::string>& bases)
{
    if (!node.is_object())
        return;
    if (const auto base = node.find("extends"); base != node.end() && base->is_string())
        bases.push_back(*base);
    if (const auto children = node.find("children"); children != node.end())
        for (const Json& child : *children)
            addBasesOf(child, bases);
}

bool loads(const std::string& resource)
{
    try {
        return static_cast<bool>(Template::load(resource));
    } catch (const FieldError&) {
        return false;
    }
}

/// Whether the template's file describes no component, child or base.
bool holdsNothing(const std::string& resource)
{
    const nlohmann::json json = nlohmann::json::parse(Assets::read(resource, ".json").value_or(""), nullptr, false);
    return json.is_object() && std::ranges::none_of(json.items(), [](const auto& member) {
               const std::string& name = member.key();
               return (!name.empty() && std::isupper(static_cast<unsigned char>(name.front()))) || name == "children" ||
                      name == "extends";
           });
}

/// The template whose own file is at fault when `resource` cannot be loaded: the first of its bases that cannot be
/// loaded either, or else itself.
std::string faultyTemplate(const std::string& resource, std::set<std::string>& seen)
{
    std::vector<std::string> bases;
    try {
        readJson(Assets::read(resource, ".json").value_or(""), UnknownMembers::Ignore,
                 [&](const Reader& in) { addBasesOf(in.json(), bases); });
    } catch (const FieldError&) {
        return resource;
    }
    // Every file of the list is there, so a base that is not names a fault of this one. A base that loads but is
    // empty, or builds on one that is, has lost what this one builds on.
    for (const std::string& base : bases)
        if (seen.insert(base).second && Assets::file(base, ".json")) {
            if (!loads(base))
                return faultyTemplate(base, seen);
            if (holdsNothing(base))
                return base;
            if (std::string deeper = faultyTemplate(base, seen); deeper != base)
                return deeper;
        }
    return resource;
}

void readTemplate(const std::string& resource)
{
    try {
        Template::load(resource);
    } catch (const FieldError& error) {
        std::set<std::string> seen = {resource};
        throw AssetError(faultyTemplate(resource, seen) + ".json", error.what());
    }
}

/// A key or IV that the cipher takes but that did not seal the tables leaves every table unreadable: then the fault is
/// the cipher's, not the first table's.
void blameTheCipherIfNoTableOpens(const std::vector<std::string>& files)
{
    const auto opens = [](const std::string& file) {
        if (!file.starts_with("Table/"))
            return false;
        const std::optional<std::string> sealed = Assets::read(fs::path(file).replace_extension().string(), ".txt");
        const std::string text =
            sealed ? KLib::AES::Decode(*sealed, GameConstants::AESIv(), GameConstants::AESKey()) : "";
        return text.starts_with('[') && nlohmann::json::accept(text);
    };
    if (!std::ranges::any_of(files, opens))
        throw AssetError("Settings/Cipher.json", "opens none of the tables");
}

/// The first of `faults`, each of which begins with its file, as an AssetError. The others go to the log.
void refuseOnFaults(const std::vector<std::string>& faults)
{
    for (const std::string& fault : faults)
        log::trace(fault);
    if (faults.empty())
        return;
    const std::string& fault = faults.front();
    const size_t end = fault.find(": ");
    throw AssetError(fault.substr(0, end), end == std::string::npos ? "is damaged" : fault.substr(end + 2));
}

/// What a file may hold and the game still not run with it: the rules of the content check that hold in the install
/// too. Art is left out of them, as the game goes on without it: a sprite that a template names may be missing.
void checkContent(const std::vector<std::string>& files, const std::set<int>& strings)
{
    TableSources tables(Assets::folder(), TableSources::Form::Baked);
    loadEveryTable(tables);
    refuseOnFaults(tables.faults);
    checkTableRules(tables, strings);
    refuseOnFaults(tables.faults);

    std::vector<std::string> templates;
    for (const std::string& file : files)
        if (fs::path path = file; path.extension() == ".json" && !ByOtherLoaders.contains(*path.begin()))
            templates.push_back(path.replace_extension());
    // A row that a template names and its table lacks is a fault of the table, as between tables.
    std::optional<std::pair<std::string, int>> missingRow;
    std::vector<std::string> faults = checkTemplates(templates, [&](std::string_view table, int id) {
        const bool exists = table == "String" ? strings.contains(id) : tables.has(table, id);
        if (!exists && !missingRow)
            missingRow.emplace(table, id);
        return exists;
    });
    if (missingRow)
        throw AssetError(format("Table/{0}Table.txt", missingRow->first),
                         format("has no row {0}, which a template names", missingRow->second));
    std::erase_if(faults,
                  [](const std::string& fault) { return fault.find(Codec<Sprite>::NoSuchSprite) != fault.npos; });
    std::ranges::stable_partition(faults, [](const std::string& fault) { return fault.ends_with(HoldsNothing); });
    refuseOnFaults(faults);
    checkScenes(tables);
    refuseOnFaults(tables.faults);
}

void readFiles()
{
    const double start = processorMs();
    const std::vector<std::string> files = listedFiles();
    std::vector<std::string> needed;
    for (const std::string& file : files) {
        const std::string extension = fs::path(file).extension();
        if (extension != ".json" && extension != ".txt")
            continue;
        if (!Assets::file(fs::path(file).replace_extension().string(), extension))
            throw AssetError(file, "is missing");
        needed.push_back(file);
    }

    for (const std::string& file : needed) {
        const std::string resource = fs::path(file).replace_extension();
        const std::string folder = *fs::path(file).begin();
        if (folder == "Settings")
            reading(file, [&] { readSettings(resource); });
        else if (folder == "Font")
            reading(file, [&] { Font::load(resource); });
        else if (!ByOtherLoaders.contains(folder))
            readTemplate(resource);
    }

    try {
        GameTableManager().loadToCheck();
    } catch (const AssetError&) {
        blameTheCipherIfNoTableOpens(files);
        throw;
    }
    std::set<int> strings;
    reading("Table/StringTable.txt", [&] {
        for (const auto& [id, texts] : LocalManager::readTable()) {
            if (std::ssize(texts) != LanguageHelper::LanguageCount)
                throw std::runtime_error(
                    format("row {0} has {1} of the {2} languages", id, texts.size(), LanguageHelper::LanguageCount));
            strings.insert(id);
        }
        if (strings.empty())
            throw std::runtime_error("holds no text");
    });
    checkContent(files, strings);
    log::trace(format("The {0} files of the install were read and checked in {1:F0} ms of processor time", files.size(),
                      processorMs() - start));
}

} // namespace

void checkInstall()
{
    // What the loaders log about a broken file would only come before the sentence that says it all.
    struct Quiet {
        const log::Level printed = log::printLevel();
        Quiet() { log::setPrintLevel(printed == log::Level::Trace ? printed : log::Level::Off); }
        ~Quiet() { log::setPrintLevel(printed); }
    };
    try {
        const Quiet quiet;
        readFiles();
    } catch (const AssetError& error) {
        log::trace(error.what());
        const fs::path file = Assets::folder() / error.file();
        throw std::runtime_error(format("The game's file {0} is {1}; reinstall the game.", file.string(),
                                        fileExists(file) ? "damaged" : "missing"));
    }
}
