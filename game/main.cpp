/*
 * Turns the command line into options, starts the game with them and runs it in a window until it
 * ends. The exit code comes from the window or the parser, or is 1 when an exception stops the
 * game.
 */
#include "engine/app/Window.h"
#include "game/Game.h"

#include <CLI/CLI.hpp>

#include <random>

int main(int argc, char** argv)
{
    engine::ApplicationOptions options{.seed = std::random_device()(), .interactive = true};

    CLI::App commandLine("Lurewick, a casual fishing game. The mouse is your finger; Escape is the back key.",
                         "lurewick");
    // A validator in CLI11 accepts a value by returning an empty string; other text is the error
    // shown.
    commandLine
        .add_option("--data-dir", options.dataDir, "Where the saves are kept (default: $XDG_DATA_HOME/lurewick)")
        ->check(CLI::Validator(
            [](const std::string& folder) { return folder.empty() ? "an empty name names no folder" : ""; }, "FOLDER"));
    commandLine.add_flag("--offline", options.offline, "Play as if ads, store and cloud could not be reached");
    commandLine.add_flag("--debug", options.debug, "Log everything to standard error");
    commandLine.set_version_flag("--version", "Lurewick " + engine::Application::version());

    try {
        commandLine.parse(argc, argv);
        // The level is set before startGame, so it covers messages from the start-up, and before
        // options is moved away.
        engine::log::setPrintLevel(options.debug ? engine::log::Level::Trace : engine::log::Level::Warning);
        const auto application = startGame(std::move(options));
        return engine::runInWindow(*application, "Lurewick", "app_icon");
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions. They derive from std::exception, so this
        // handler must come first; otherwise they would be reported as failures.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        engine::sayWhyNotStarted("lurewick", "Lurewick", error.what());
        return 1;
    }
}
