/*
 * Lets mkdtemp write the final folder name straight into m_path, and ignores errors when the
 * folder is removed.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>

namespace test {

TempDir::TempDir() : m_path(std::filesystem::temp_directory_path() / "lurewick-test-XXXXXX")
{
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), m_path);
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace test
