/*
 * Passes the two folders to the baker, prints each fault it returns to stderr, and exits with 0
 * for none, 1 for some or 2 for wrong usage.
 */
#include "tools/bake/Bake.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("Usage: lurewick-bake CONTENT_FOLDER ASSET_FOLDER\n", stderr);
        return 2;
    }
    const std::vector<std::string> faults = bake::bakeContent(argv[1], argv[2]);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "bake error: %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
