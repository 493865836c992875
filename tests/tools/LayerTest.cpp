/*
 * Checks that the source layers include each other in one direction only. The first two tests
 * search the text of the real source tree for forbidden include openings. The last one builds a
 * small tree of its own and runs the CMake layer check on it, so that the check itself is tested.
 */
#include "engine/system/Files.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

/// Fails for every file of the layer that includes something beginning with one of `prefixes`.
void expectNoIncludes(const char* layer, const std::vector<std::string>& prefixes, bool headersOnly = false)
{
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(LUREWICK_SOURCE_DIR) / layer)) {
        if (!entry.is_regular_file() || (headersOnly && entry.path().extension() != ".h"))
            continue;
        const std::string source = engine::readFile(entry.path()).value();
        // The opening quote or bracket is part of the search, so a prefix matches only where the
        // path starts: "tools/" does not match "game/tools/x.h".
        for (const std::string& prefix : prefixes)
            for (const char* opening : {"#include \"", "#include <"})
                EXPECT_EQ(source.find(opening + prefix), source.npos) << entry.path() << " includes " << prefix;
    }
}

TEST(LayerTest, IncludesPointOneWay)
{
    std::vector<std::string> above = {"../", "tests/", "tools/"};
    // Top layer first. Each layer is checked against those already passed, so game is held only to
    // the first three prefixes, while engine may include nothing from game, klib or services
    // either.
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

TEST(LayerTest, TheBuildStopsAtEachIncludeThatPointsTheWrongWay)
{
    struct Include {
        std::string file, included;
        bool isWrong;
    };
    // Top.h and Top.cpp include the same header, yet only Top.h is at fault. Right includes stand
    // among the wrong ones to show that the check does not name them.
    const Include includes[] = {
        {"engine/core/Sound.cpp", "game/data/user/User.h", true},
        {"services/Store.h", "tools/drive/Driver.h", true},
        {"game/data/user/UserCarry.h", "game/world/field/Summons.h", true},
        {"game/ui/hud/Top.h", "game/menus/book/Book.h", true},
        {"game/ui/hud/Top.cpp", "game/menus/book/Book.h", false},
        {"game/shell/windows/Windows.h", "game/ui/window/Window.h", false},
        {"klib/Pool.h", "engine/Object.h", false},
    };
    const TempFolder root;
    for (const Include& include : includes) {
        fs::create_directories((root.path() / include.file).parent_path());
        engine::writeFileAtomically(root.path() / include.file, "#include \"" + include.included + "\"\n");
    }
    const fs::path output = root.path() / "output";
    // The definition has to come before -P, or the script would not see it. CMake writes its
    // errors to stderr, hence 2>&1 after the redirection to the file.
    const int status = std::system(("cmake -DSOURCE_DIR=" + root.path().string() +
                                    " -P " LUREWICK_SOURCE_DIR "/cmake/Layers.cmake >" + output.string() + " 2>&1")
                                       .c_str());
    // The message is wrapped to the terminal's width.
    const std::string faults = std::regex_replace(engine::readFile(output).value(), std::regex("\\s+"), " ");
    EXPECT_NE(status, 0);
    for (const Include& include : includes)
        EXPECT_EQ(faults.find(include.file + " includes " + include.included) != faults.npos, include.isWrong)
            << include.file << " in: " << faults;
}

} // namespace
