#include "tools/bake/Art.h"

#include "tools/bake/AtlasPacker.h"

#include <map>

namespace bake {

namespace {

namespace atlas = engine::atlas;

/// Raise it whenever the same sources would give other pages.
constexpr int RecipeVersion = 1;

Path indexFile()
{
    return std::string(atlas::IndexPath).append(atlas::IndexExtension);
}

Path fileOf(const atlas::Page& page)
{
    return page.path + std::string(atlas::PageExtension);
}

atlas::Index previousIndex(const Workshop& workshop)
{
    try {
        return engine::fromJson<atlas::Index>(workshop.previous(indexFile()).value_or("[]"));
    } catch (const engine::FieldError&) {
        return {};
    }
}

std::map<std::string, std::vector<Path>> sourcesByAtlas(Workshop& workshop)
{
    std::map<std::string, std::vector<Path>> atlases;
    std::map<Path, Path> sourceOfName;
    for (const Path& source : workshop.sources("Art", ".svg"))
        workshop.attempt(source, [&] {
            if (source.parent_path() == "Art")
                throw std::runtime_error("belongs in the folder of an atlas");
            if (const auto [other, isNew] = sourceOfName.emplace(source.stem(), source); !isNew)
                throw std::runtime_error("has the same name as " + other->second.string());
            atlases[*std::next(source.begin())].push_back(source);
        });
    return atlases;
}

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
    std::vector<std::vector<Drawing>> rendered(sources.size());
    inParallel(sources.size(), [&](size_t i) {
        workshop.attempt(sources[i], [&] { rendered[i] = renderSvg(sources[i].stem(), workshop.read(sources[i])); });
    });

    std::vector<Drawing> drawings;
    for (std::vector<Drawing>& ofFile : rendered) {
        if (ofFile.empty())
            made.fingerprint.clear();
        std::ranges::move(ofFile, std::back_inserter(drawings));
    }
    for (PackedPage& packed : packAtlas(std::move(drawings))) {
        packed.page.path = "Art/" + made.name + '-' + std::to_string(made.pages.size() + 1);
        workshop.write(fileOf(packed.page), atlas::packPixels(packed.pixels));
        made.pages.push_back(std::move(packed.page));
    }
    return made;
}

} // namespace

void bakeArt(Workshop& workshop)
{
    const atlas::Index previous = previousIndex(workshop);
    atlas::Index index;
    for (const auto& [name, sources] : sourcesByAtlas(workshop)) {
        const std::string fingerprint = fingerprintOf(workshop, sources);
        const auto old = std::ranges::find(previous, fingerprint, &atlas::Atlas::fingerprint);
        const auto keep = [&](const atlas::Page& page) { return workshop.keep(fileOf(page)); };
        if (old != previous.end() && std::ranges::all_of(old->pages, keep))
            index.push_back(*old);
        else
            index.push_back(makeAtlas(workshop, {name, fingerprint}, sources));
    }
    workshop.write(indexFile(), engine::toJson(index));
}

} // namespace bake
