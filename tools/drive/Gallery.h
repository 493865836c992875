#pragma once

#include "game/shell/constants/Names.h"
#include "tools/drive/Driver.h"

// Every window and tab of the game, for tools and tests that want to look at them all:
//
//     gallery::prepareSave(game);
//     for (const gallery::Exhibit& exhibit : gallery::exhibits()) {
//         gallery::open(game, exhibit);
//         game.shot(exhibit.name() + ".png");
//         gallery::close(game, exhibit);
//     }
//
// A step that cannot be done throws.
namespace gallery {

/// One window, or one of its tabs or modes.
struct Exhibit {
    enum class Back { Closes, Refused };

    /// Unique, and fit for a file name.
    std::string name() const { return view.empty() ? window : window + "-" + view; }

    std::string window;
    engine::Action opener;
    /// The controls that close it, in the order of tapping; none for a window that leaves by itself.
    std::vector<std::string> closers = {"CloseButton"};
    Back back = Back::Closes;
    /// The control that is tapped once the window is open.
    std::string view = {};
    std::string scene = eScene::Play;
};

/// Those of one scene stand together.
const std::vector<Exhibit>& exhibits();

enum class Save {
    /// Past the cartoon and the tutorial, with nothing earned.
    Empty,
    /// Rich, with most of the catalog, a full hold, a stocked aquarium, and bosses and grounds in every state.
    Full
};

/// Takes a game that has just been started on a fresh data folder to the sea, with no window open.
void prepareSave(Driver& game, Save save = Save::Full);
/// Goes to the sea or the aquarium, unless the game is there, and lets the HUD settle.
void enterScene(Driver& game, const std::string& scene);
/// Returns when the window has faded in.
void open(Driver& game, const Exhibit& exhibit);
/// By its own controls. Returns when it has gone, and with it whatever it opened in leaving.
void close(Driver& game, const Exhibit& exhibit);

} // namespace gallery
