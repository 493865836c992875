/*
 * Runs a whole bake through one Workshop: plain copies, then tables, then art. The asset list is
 * written and stale files are removed only when no step has recorded a fault.
 */
#include "tools/bake/Bake.h"

#include "engine/core/Assets.h"
#include "tools/bake/Art.h"
#include "tools/bake/Tables.h"

namespace bake {

namespace {

/// Templates, settings, fonts and sounds are used as they are.
void copyPlainFiles(Workshop& workshop)
{
    for (const char* extension : {".json", ".ogg"})
        for (const Path& source : workshop.sources("", extension))
            if (const Path folder = *source.begin(); folder != "Table" && folder != "Strings")
                workshop.attempt(source, [&] { workshop.write(source, workshop.read(source)); });
}

} // namespace

std::vector<std::string> bakeContent(const Path& content, const Path& assets)
{
    if (!std::filesystem::is_directory(content))
        return {content.string() + ": no such folder"};
    Workshop workshop(content, assets);
    // Catches what escapes the attempts for single files, and blames the content folder as a
    // whole.
    workshop.attempt("", [&] {
        copyPlainFiles(workshop);
        bakeTables(workshop);
        bakeArt(workshop);
        if (workshop.faults().empty()) {
            // Must come before the removal, since writing the list also marks the list itself as
            // wanted.
            workshop.writeList(std::string(engine::Assets::ListPath).append(engine::Assets::ListExtension));
            workshop.removeStaleAssets();
        }
    });
    return workshop.faults();
}

} // namespace bake
