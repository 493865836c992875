#include "tools/check/TableRules.h"

#include "game/shell/resources/rules/TableRules.h"
#include "tools/check/StringRules.h"

namespace fs = std::filesystem;

std::vector<std::string> checkTables(const fs::path& contentDir)
{
    TableSources tables(contentDir);
    loadEveryTable(tables);
    // A table that does not load would only bury that fault under those that follow from it.
    if (!tables.faults.empty())
        return tables.faults;

    std::set<std::string> sprites;
    std::error_code ignored;
    for (const auto& file : fs::recursive_directory_iterator(contentDir / "Art", ignored))
        if (file.path().extension() == ".svg")
            sprites.insert(file.path().stem().string());
    checkTableRules(tables, checkStrings(tables), &sprites);
    checkBaitTexts(tables);
    checkTutorialTexts(tables);
    return tables.faults;
}
