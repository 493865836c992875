#pragma once

/// Reads every file of the install that the game cannot play without, as the game itself will read it: the bake's
/// list of them, the settings, the fonts, every scene and template, and the tables and the string table through their
/// rows. Then holds them to the content check's rules that the install must keep too: every template binds and every
/// row or text that a file names is there, the tables keep their rules, and the scenes, windows and pools have their
/// parts. Throws a std::runtime_error of one sentence that names the first file that is missing, damaged or lacking;
/// with `--debug` the fault is logged too. Art and sounds are left to fall back as they do in play. Needs the game's
/// components registered.
void checkInstall();
