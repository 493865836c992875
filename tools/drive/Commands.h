#pragma once

#include <iosfwd>

class Driver;

/// Runs one command a line (docs/architecture.md lists them) and answers each with one line of JSON. At the end of
/// the input it quits the game. Gives true when every command succeeded and no error was logged.
bool runCommands(Driver& driver, std::istream& input, std::ostream& output);
