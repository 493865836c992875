/*
 * Gathers the paths of the scenes and templates in the content folder and passes them to the
 * shared template rules, with a callback that tells whether a table or the English strings hold an
 * id. The callback reads a table's file at the first question about it and keeps the ids until the
 * call ends.
 */
#include "tools/check/TemplateRules.h"

#include "engine/scene/Template.h"
#include "engine/system/Files.h"
#include "game/shell/resources/rules/TemplateRules.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> templatePaths(const fs::path& contentDir)
{
    const std::set<fs::path> otherData = {"Table", "Strings", "Settings", "Font"};
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(contentDir)) {
        fs::path path = entry.path().lexically_relative(contentDir);
        // The first part of the relative path is the top folder: "Table/FishTable.json" is left
        // out, while "Art/Boat.json" would give "Art/Boat".
        if (path.extension() == ".json" && !otherData.contains(*path.begin()))
            paths.push_back(path.replace_extension());
    }
    std::ranges::sort(paths);
    return paths;
}

std::set<int> idsOf(const fs::path& contentDir, const std::string& table)
{
    const bool isStrings = table == "String";
    const auto text = readFile(contentDir / (isStrings ? "Strings/En.json" : "Table/" + table + "Table.json"));
    // A missing file counts as an empty list, so no id is found in it.
    const Json rows = Json::parse(text.value_or("[]"));
    std::set<int> ids;
    for (const auto& [key, row] : rows.items())
        ids.insert(isStrings ? std::stoi(key) : row.at("id").get<int>());
    return ids;
}

} // namespace

std::vector<std::string> checkTemplates(const fs::path& contentDir)
{
    std::map<std::string, std::set<int>> ids;
    return checkTemplates(templatePaths(contentDir), [&](std::string_view name, int id) {
        const std::string table(name);
        if (!ids.contains(table))
            ids[table] = idsOf(contentDir, table);
        return ids[table].contains(id);
    });
}
