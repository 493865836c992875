/*
 * Does the file work of a bake and remembers, under one mutex, which assets are wanted and which
 * faults occurred. Both write and keep mark an asset as wanted; writeList and removeStaleAssets
 * rely on those marks, so they belong after all other work. attempt turns exceptions into faults,
 * which lets one source fail while the rest carry on.
 */
#include "tools/bake/Workshop.h"

#include "engine/system/Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace bake {

namespace fs = std::filesystem;

namespace {

std::vector<Path> filesBelow(const Path& folder)
{
    std::vector<Path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    return files;
}

} // namespace

std::vector<Path> Workshop::sources(const Path& folder, std::string_view extension) const
{
    std::vector<Path> found;
    for (const Path& file : filesBelow(m_content / folder))
        if (file.native().ends_with(extension))
            found.push_back(file.lexically_relative(m_content));
    // Directories are listed in no fixed order. Fingerprints and the order of sprites depend on
    // this one.
    std::ranges::sort(found);
    return found;
}

std::string Workshop::read(const Path& source) const
{
    std::optional<std::string> bytes = engine::readFile(m_content / source);
    if (!bytes)
        throw std::runtime_error("cannot be read");
    return std::move(*bytes);
}

std::optional<std::string> Workshop::previous(const Path& asset) const
{
    return engine::readFile(m_assets / asset);
}

// Marks the asset even when its file does not exist yet, which is why write can start with it.
bool Workshop::keep(const Path& asset)
{
    const std::lock_guard lock(m_mutex);
    m_wanted.insert(asset);
    return fs::exists(m_assets / asset);
}

void Workshop::write(const Path& asset, std::string_view bytes)
{
    if (keep(asset) && previous(asset) == bytes)
        return;
    // Renamed into place, so that neither a running game nor the next bake meets half a file.
    const Path file = m_assets / asset;
    // Lies in the same folder as the file, so that the rename stays within one file system.
    const Path draft = file.native() + ".draft";
    fs::create_directories(file.parent_path());
    // flush brings write errors to light now, and the temporary stream is closed before the
    // rename.
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

void Workshop::writeList(const Path& asset)
{
    std::string lines;
    {
        // Held only for this block: write calls keep, which locks the same mutex again, and that
        // would deadlock.
        const std::lock_guard lock(m_mutex);
        for (const Path& wanted : m_wanted)
            if (wanted != asset)
                lines += wanted.generic_string() + '\n';
    }
    write(asset, lines);
}

void Workshop::removeStaleAssets() const
{
    // Files with other extensions are left alone. Drafts are included so that those of an
    // interrupted bake go too.
    static const std::set<Path> madeHere = {".json", ".ogg", ".txt", ".atlas", ".index", ".draft"};
    const std::lock_guard lock(m_mutex);
    // filesBelow has finished its walk before the first file is removed, so the removal cannot
    // disturb it.
    for (const Path& file : filesBelow(m_assets))
        if (madeHere.contains(file.extension()) && !m_wanted.contains(file.lexically_relative(m_assets)))
            fs::remove(file);
}

bool Workshop::attempt(const Path& source, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        // Locked only after work has ended, so work may itself write, keep or attempt. The set
        // sorts the faults and drops repeats.
        const std::lock_guard lock(m_mutex);
        m_faults.insert((m_content / source).string() + ": " + error.what());
        return false;
    }
}

std::vector<std::string> Workshop::faults() const
{
    const std::lock_guard lock(m_mutex);
    return {m_faults.begin(), m_faults.end()};
}

// Workers take the next index from a shared counter, so a slow item holds up only its own thread.
// The threads are joined when the vector goes, before the counter does, so all work is done on
// return. An exception leaving work would end the program; callers therefore wrap it in attempt.
void inParallel(size_t count, const std::function<void(size_t)>& work)
{
    std::atomic<size_t> next = 0;
    // The number of cores may be reported as 0, hence at least 1. A count of 0 starts no thread.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++)
                work(index);
        });
}

} // namespace bake
