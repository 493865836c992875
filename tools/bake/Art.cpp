/*
 * Bakes the SVG files below Art into one atlas file per top folder, and writes an index of them
 * all. The fingerprint of an atlas's sources is looked up in the previous index: when it matches
 * and the file still exists, the old entry is reused, otherwise the sources are rendered and
 * packed in parallel. Each source is handled inside Workshop::attempt, so a broken one is reported
 * while the others go on.
 */
#include "tools/bake/Art.h"

#include "tools/bake/Levels.h"

#include <map>

namespace bake {

namespace {

namespace atlas = engine::atlas;

/// Raise it whenever the same sources would give another atlas.
constexpr int RecipeVersion = 1;

Path indexFile()
{
    return std::string(atlas::IndexPath).append(atlas::IndexExtension);
}

Path fileOf(const atlas::Atlas& made)
{
    return made.path + std::string(atlas::Extension);
}

// A missing index reads as an empty list, and one that raises a FieldError counts as empty too.
// Either way nothing matches, and every atlas is made anew.
atlas::Index previousIndex(const Workshop& workshop)
{
    try {
        return engine::fromJson<atlas::Index>(workshop.previous(indexFile()).value_or("[]"));
    } catch (const engine::FieldError&) {
        return {};
    }
}

/// Such as "fish_sardine" or "abyss_rock_a".
bool isLowerSnakeCase(std::string_view name)
{
    const auto isLowerOrDigit = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    return !name.empty() && name.front() >= 'a' && name.front() <= 'z' && !name.ends_with('_') &&
           name.find("__") == std::string_view::npos &&
           std::ranges::all_of(name, [&](char c) { return c == '_' || isLowerOrDigit(c); });
}

// The folder directly below Art names the atlas, however deep the file lies:
// Art/fish/small/cod.svg goes to "fish".
std::map<std::string, std::vector<Path>> sourcesByAtlas(Workshop& workshop)
{
    std::map<std::string, std::vector<Path>> atlases;
    // Shared by all folders, so a name may occur only once in the whole of Art. The first in
    // sorted order keeps it, and later ones become faults.
    std::map<Path, Path> sourceOfName;
    for (const Path& source : workshop.sources("Art", ".svg"))
        workshop.attempt(source, [&] {
            if (source.parent_path() == "Art")
                throw std::runtime_error("belongs in the folder of an atlas");
            if (!isLowerSnakeCase(source.stem().string()))
                throw std::runtime_error("the name must be in lower_snake_case, such as fish_sardine");
            if (const auto [other, isNew] = sourceOfName.emplace(source.stem(), source); !isNew)
                throw std::runtime_error("has the same name as " + other->second.string());
            atlases[*std::next(source.begin())].push_back(source);
        });
    return atlases;
}

// Both path and contents go in, so that renaming a source changes the hashed text just as editing
// it does.
std::string fingerprintOf(Workshop& workshop, const std::vector<Path>& sources)
{
    std::string all = std::to_string(RecipeVersion);
    for (const Path& source : sources)
        workshop.attempt(source, [&] { all += source.string() + workshop.read(source); });
    return std::to_string(std::hash<std::string>()(all));
}

/// Broken files are left out, and the atlas then has no fingerprint, so that the next bake reports them again.
atlas::Atlas makeAtlas(Workshop& workshop, atlas::Atlas made, const std::vector<Path>& sources)
{
    // One slot for each source: the threads never share one, and the sprites end up in the order
    // of the sources, whichever thread finishes first.
    std::vector<std::vector<PackedSprite>> packed(sources.size());
    inParallel(sources.size(), [&](size_t i) {
        workshop.attempt(sources[i], [&] {
            for (Drawing& drawing : renderSvg(sources[i].stem(), workshop.read(sources[i])))
                packed[i].push_back(packLevels(std::move(drawing)));
        });
    });

    std::string file;
    for (std::vector<PackedSprite>& ofSource : packed) {
        // renderSvg gives at least one drawing when it succeeds, so an empty slot means that this
        // source failed.
        if (ofSource.empty())
            made.fingerprint.clear();
        for (auto& [entry, bytes] : ofSource) {
            // The offsets counted from the sprite's own bytes. With 1000 bytes already in the
            // file, 0 and 400 become 1000 and 1400.
            for (int& offset : entry.offsets)
                offset += static_cast<int>(file.size());
            file += bytes;
            made.sprites.push_back(std::move(entry));
        }
    }
    workshop.write(fileOf(made), file);
    return made;
}

} // namespace

void bakeArt(Workshop& workshop)
{
    const atlas::Index previous = previousIndex(workshop);
    atlas::Index index;
    for (const auto& [name, sources] : sourcesByAtlas(workshop)) {
        const std::string fingerprint = fingerprintOf(workshop, sources);
        // An entry whose fingerprint was cleared cannot match, because a computed one has at least
        // one digit.
        const auto old = std::ranges::find(previous, fingerprint, &atlas::Atlas::fingerprint);
        if (old != previous.end() && workshop.keep(fileOf(*old)))
            index.push_back(*old);
        else
            index.push_back(makeAtlas(workshop, {"Art/" + name, fingerprint}, sources));
    }
    workshop.write(indexFile(), engine::toJson(index));
}

} // namespace bake
