/*
 * Loads the templates one by one and gathers their faults in one list, so that a template that
 * throws costs its own checks and not those of the paths after it.
 */
#include "game/shell/resources/rules/TemplateRules.h"

#include "engine/scene/Template.h"

using namespace engine;

std::vector<std::string> checkTemplates(const std::vector<std::string>& paths,
                                        const std::function<bool(std::string_view table, int id)>& rowExists)
{
    // Reader holds one lookup for all loading, so it is set before the first template and cleared
    // after the last; two overlapping calls would disturb each other.
    Reader::rowExists = rowExists;
    std::vector<std::string> faults;
    for (const std::string& path : paths) {
        try {
            if (const Template loaded = Template::load(path); !loaded.isAbstract()) {
                // No template of the game is empty: one that is has lost what was in its file.
                const auto isEmpty = [&](Object& root) {
                    if (root.components().empty() && root.children().empty())
                        faults.push_back(path + ".json: " + std::string(HoldsNothing));
                };
                std::ranges::move(loaded.check(isEmpty), std::back_inserter(faults));
            }
        } catch (const std::exception& error) {
            faults.push_back(error.what());
        }
    }
    Reader::rowExists = nullptr;
    return faults;
}
