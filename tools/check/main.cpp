#include "engine/app/Application.h"
#include "game/Components.h"
#include "tools/check/TableRules.h"
#include "tools/check/TemplateRules.h"
#include "tools/check/WorldRules.h"

#include <iostream>

/// Checks the content against the code that will load it, so that the build finds what would otherwise fail in play.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: lurewick-check CONTENT_DIR SCRATCH_DIR\n";
        return 2;
    }
    try {
        const engine::Application application({.dataDir = argv[2]});
        registerGameComponents();
        std::vector<std::string> faults = checkTemplates(argv[1]);
        std::ranges::move(checkTables(argv[1]), std::back_inserter(faults));
        if (faults.empty()) {
            faults = checkWorld(argv[1]);
            std::ranges::move(checkScenes(argv[1]), std::back_inserter(faults));
        }
        for (const std::string& fault : faults)
            std::cerr << "content error: " << fault << '\n';
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "content error: " << error.what() << '\n';
        return 1;
    }
}
