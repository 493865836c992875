#include "engine/system/Files.h"
#include "tests/support/EngineTest.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using engine::readFile;

/// Only a regular file is read, and only up to the bound; anything else is turned away at once, never waited on.
TEST(Files, OnlyARegularFileOfABoundedSizeIsRead)
{
    TempFolder folder;
    const std::string file = folder.path() / "file";
    engine::writeFileAtomically(file, "twelve bytes");
    EXPECT_EQ(readFile(file), "twelve bytes");
    EXPECT_EQ(readFile(file, 12), "twelve bytes");
    EXPECT_EQ(readFile(file, 11), std::nullopt);

    const std::string pipe = folder.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/urandom"), folder.path().string(),
                                    (folder.path() / "missing").string()})
        EXPECT_EQ(readFile(path), std::nullopt) << path;

    // What the kernel tells without a size is read all the same.
    EXPECT_EQ(readFile("/proc/self/comm").value_or("").empty(), false);
}

} // namespace
