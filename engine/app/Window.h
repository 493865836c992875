#pragma once

#include <string>

namespace engine {

class Application;

/// Opens the window and runs the application in it until it quits. Gives the process's exit status, or
/// throws a one-line message when there is no display.
int runInWindow(Application& application, const std::string& title, const std::string& iconSprite);

} // namespace engine
