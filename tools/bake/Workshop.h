#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// The two folders of one bake, with what has been made and what has gone wrong so far. Sources are named from the
/// content folder and assets from the asset folder. Any thread may use it.
class Workshop {
public:
    Workshop(Path content, Path assets) : m_content(std::move(content)), m_assets(std::move(assets)) {}

    /// The files of one kind in and below a folder, sorted.
    std::vector<Path> sources(const Path& folder, std::string_view extension) const;
    /// Throws when the file cannot be read.
    std::string read(const Path& source) const;

    /// What an earlier bake made.
    std::optional<std::string> previous(const Path& asset) const;
    /// Keeps what an earlier bake made; false when there is no such file.
    bool keep(const Path& asset);
    /// Leaves the file untouched when it holds these bytes already.
    void write(const Path& asset, std::string_view bytes);
    /// Writes the list of every asset written or kept so far.
    void writeList(const Path& asset);
    /// Removes every asset that was neither written nor kept.
    void removeStaleAssets() const;

    /// Runs `work`. What it throws becomes a fault of `source`, and the answer is then false.
    bool attempt(const Path& source, const std::function<void()>& work);
    std::vector<std::string> faults() const;

private:
    Path m_content, m_assets;
    mutable std::mutex m_mutex;
    std::set<Path> m_wanted;
    std::set<std::string> m_faults;
};

/// Calls `work` with every index below `count`, on all cores.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
