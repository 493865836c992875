#include "engine/system/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// Fails for every file of the layer that includes something beginning with one of `prefixes`.
void expectNoIncludes(const char* layer, const std::vector<std::string>& prefixes, bool headersOnly = false)
{
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUREWICK_SOURCE_DIR) / layer)) {
        if (!entry.is_regular_file() || (headersOnly && entry.path().extension() != ".h"))
            continue;
        const std::string source = engine::readFile(entry.path()).value();
        for (const std::string& prefix : prefixes)
            for (const char* opening : {"#include \"", "#include <"})
                EXPECT_EQ(source.find(opening + prefix), source.npos) << entry.path() << " includes " << prefix;
    }
}

TEST(LayerTest, IncludesPointOneWay)
{
    std::vector<std::string> above = {"../", "tests/", "tools/"};
    for (const char* layer : {"game", "klib", "services", "engine"}) {
        expectNoIncludes(layer, above);
        above.push_back(std::string(layer) + '/');
    }
}

TEST(LayerTest, ThePlatformsLibrariesStayBehindTheEngine)
{
    const std::vector<std::string> libraries = {"SDL", "box2d/", "pango/", "cairo", "sqlite3", "curl/"};
    for (const char* layer : {"game", "klib", "services"})
        expectNoIncludes(layer, libraries);
    expectNoIncludes("engine", libraries, true);
}

} // namespace
