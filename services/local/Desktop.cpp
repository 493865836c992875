/*
 * Starts a desktop program for a person who is playing; otherwise it starts nothing and still
 * reports success.
 */
#include "services/local/Desktop.h"

#include "engine/app/Application.h"
#include "engine/system/Process.h"

namespace services {

bool startDesktopProgram(std::vector<std::string> arguments)
{
    if (!engine::Application::current().options().interactive || engine::startProgram(arguments))
        return true;
    engine::log::warning("Cannot start " + arguments.front());
    return false;
}

} // namespace services
