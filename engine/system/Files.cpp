#include "engine/system/Files.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Closes the file when it goes.
struct Descriptor {
    explicit Descriptor(int opened) : descriptor(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    const int descriptor;
};

File openFile(const std::string& path, const char* mode)
{
    return {std::fopen(path.c_str(), mode), std::fclose};
}

bool writeDurably(const std::string& path, std::string_view bytes)
{
    const File file = openFile(path, "wbe");
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::string homeDir()
{
    if (std::string home = environmentVariable("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

} // namespace

bool fileExists(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::string& path, std::size_t limit)
{
    // Not blocking in open() keeps a pipe without a writer from stopping the game; fstat then turns it away.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.descriptor < 0 || fstat(file.descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        std::cmp_greater(status.st_size, limit))
        return std::nullopt;

    // The size is checked again while reading, as the file may grow meanwhile (and /proc tells none).
    std::string bytes;
    std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t count = read(file.descriptor, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 || bytes.size() + count > limit)
            return std::nullopt;
        if (count == 0)
            return bytes;
        bytes.append(buffer.data(), count);
    }
}

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const std::string temporary = path + ".new";
    if (!writeDurably(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), path);
    }
    // The new name is only safe from a power cut once the folder is on the disk too.
    if (const File directory = openFile(folder, "re"))
        fsync(fileno(directory.get()));
}

std::string defaultDataDir(std::string_view appName)
{
    const fs::path dataHome = environmentVariable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : fs::path(homeDir()) / ".local/share") / appName;
}

std::string executableDir()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string environmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace engine
