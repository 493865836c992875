/*
 * Walks the library's source tree and fails for each regular file that holds a quoted include of a
 * path under game/.
 */
#include "engine/system/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(KLibLayer, IncludesNothingFromTheGame)
{
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(KLIB_SOURCE_DIR)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        EXPECT_EQ(engine::readFile(entry.path()).value().find("#include \"game/"), std::string::npos) << entry.path();
    }
    // A folder without files would otherwise pass unchecked.
    EXPECT_GT(files, 0);
}
