/*
 * Turns the command line into DriverOptions, builds one Driver from them and gives it standard
 * input and output through runCommands. The exit status is 0 when that returns true, and 1 when it
 * returns false or anything throws a standard exception.
 */
#include "engine/system/Format.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    DriverOptions options;
    std::pair<int, int> size{1280, 720};
    std::string now;

    CLI::App commandLine("Runs Lurewick without a display, under commands from standard input.", "lurewick-drive");
    commandLine.add_option("--data-dir", options.dataDir, "Where the saves are kept")->required();
    commandLine.add_option("--seed", options.seed, "Seeds the random sources");
    commandLine.add_option("--size", size, "The screen, as 1280x720")->delimiter('x')->check(CLI::Range(64, 8192));
    commandLine.add_option("--now", now, "Sets the clock, as \"2026-01-05 09:00:00\"");
    commandLine.add_flag("--offline", options.offline, "Ads, store and cloud cannot be reached");

    try {
        commandLine.parse(argc, argv);
        options.size = {size.first, size.second};
        if (!now.empty())
            options.now = engine::DateTime::parse(now);
        engine::log::setPrintLevel(engine::log::Level::Trace);
        Driver driver(options);
        return runCommands(driver, std::cin, std::cout) ? 0 : 1;
    } catch (const CLI::Success& request) {
        // --help ends the parse with a CLI::Success, which is printed with status 0. A mistaken
        // option is no Success, so it falls to the handler below.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "lurewick-drive: " << error.what() << '\n';
        return 1;
    }
}
