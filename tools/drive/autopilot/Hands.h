#pragma once

#include "engine/scene/Object.h"
#include "tools/drive/Driver.h"

/// Finds a control that is shown now, within reach or not, below the top window or else the whole screen.
using ControlFinder = std::function<engine::Ref<engine::Object>(const engine::Object& within)>;

ControlFinder named(std::string name);
/// A button, but only while it can be pressed.
ControlFinder enabled(std::string name);
/// A button on the list item that bears this title; without a name, the item's first.
ControlFinder onCard(std::string title, std::string name = {});
/// The item at that place among those of a name.
ControlFinder nth(std::string name, int index);

/// Works the game's windows by touch, at a person's pace. Whatever gets in the way is dealt with as a player would:
/// the tutorial is followed, notices are read and ads are closed.
class Hands {
public:
    explicit Hands(Driver& game) : m_game(game) {}

    /// Taps its way to a goal. `route` lists the controls that lead there from the first to the last, and the last one
    /// on show is always the one tapped. Throws when that takes longer than a player would go on trying.
    void pursue(const std::string& goal, const std::function<bool()>& isReached,
                const std::vector<ControlFinder>& route = {});
    /// Closes everything, until the boat lies still and ready to sail or cast.
    void returnToSea();
    /// Does what the tutorial's present step asks for; false when it asks for nothing.
    bool followTutorial();

    /// Holds one side of the screen, and lets go so that the boat coasts to x.
    void sailTo(float x);
    std::string topWindow() const;

private:
    bool advance(const std::vector<ControlFinder>& route);
    void dismiss(const std::string& window);
    bool tap(const engine::Ref<engine::Object>& control);
    bool tap(const std::string& control);
    void scrollTowards(const engine::Object& control);
    bool isReadyAtSea() const;

    Driver& m_game;
};
