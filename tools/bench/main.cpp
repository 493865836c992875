// lurewick-bench [TEXT]: prints the game's speed and memory beside their targets; with TEXT, only the sections and
// lines whose names contain it. The status is 1 when a target is missed. See docs/performance.md.

#include "tools/bench/Measures.h"
#include "tools/bench/TimedGame.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace fs = std::filesystem;

namespace {

// Succeeds only if the work returns true, no error was logged and the child exits with 0. A crash
// leaves another status, and a failed fork counts as a failure too.
bool succeedsInOwnProcess(const std::function<bool()>& work)
{
    // The child inherits unwritten output and would print it a second time with its own first row.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        bool succeeded = false;
        engine::log::guarded([&] { succeeded = work(); });
        // _exit skips the exit handlers and static destructors copied from the parent.
        _exit(succeeded && engine::log::errorCount() == 0 ? 0 : 1);
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool takeAll(std::string_view wanted, const fs::path& finishedSave, const fs::path& dataDir)
{
    bool allMet = true;
    for (Section& section : benchSections()) {
        // A section whose own name matches keeps all its measures; otherwise only those that match
        // by themselves stay.
        if (section.name.find(wanted) == wanted.npos)
            std::erase_if(section.measures, [&](const Measure& it) { return it.name.find(wanted) == wanted.npos; });
        if (section.measures.empty())
            continue;
        Report::row("", {});
        Report::row(section.name, section.columns);
        if (!section.targets.empty())
            Report::row("  at most", section.targets);
        for (const Measure& measure : section.measures) {
            // The old copy has to go first, since a plain recursive copy fails on files that
            // already exist.
            fs::remove_all(dataDir);
            fs::copy(finishedSave, dataDir, fs::copy_options::recursive);
            // Unlike &&, this runs the measure even after an earlier miss, so the report is
            // complete.
            allMet &= succeedsInOwnProcess([&] {
                Report report;
                measure.take(report, "  " + measure.name, dataDir);
                return !report.hasMisses();
            });
        }
    }
    return allMet;
}

} // namespace

int main(int argc, char** argv)
{
    engine::log::setPrintLevel(engine::log::Level::Error);
    double load = 0;
    getloadavg(&load, 1);
    fmt::print(
        "1280x720, {} cores, load {:.1f} at the start. The threads' columns are processor milliseconds a frame.\n",
        std::thread::hardware_concurrency(), load);

    const fs::path folder = fs::temp_directory_path() / fmt::format("lurewick-bench-{}", getpid());
    // The save is also made in a child, so this process never starts a game and later forks
    // inherit none of its memory or threads.
    const bool isSaved = succeedsInOwnProcess([&] {
        TimedGame game(folder / "finished", false);
        game.finishSave();
        game.driver().quit();
        return true;
    });
    // Without a finished save no measure runs, and the last line reports the failure.
    const bool allMet = isSaved && takeAll(argc > 1 ? argv[1] : "", folder / "finished", folder / "copy");
    fs::remove_all(folder);
    fmt::print("\n{}\n", allMet ? "Every target is met." : "A target is missed (\"!\"), or a measure failed.");
    return allMet ? 0 : 1;
}
