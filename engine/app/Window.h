#pragma once

#include <functional>
#include <string>

namespace engine {

class Application;

/// Opens the window and runs the application in it until it quits. Gives the process's exit status, or
/// throws a one-line message when there is no display.
int runInWindow(Application& application, const std::string& title, const std::string& iconSprite);

/// Whether a person would see a message box now: a display is named, its video driver starts, and that driver is no
/// off-screen one.
bool canShowMessageBox();

/// Says why the program cannot start: one line on standard error, `command: sentence`, and, when `canShowBox` says so,
/// the same sentence in a message box that waits to be closed, so that a start from the desktop does not just do
/// nothing. Nothing is asked or shown without a display.
void sayWhyNotStarted(const std::string& command, const std::string& title, const std::string& sentence,
                      const std::function<bool()>& canShowBox = canShowMessageBox);

} // namespace engine
