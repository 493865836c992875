#pragma once

/// Reads every file of the install that the game cannot play without, as the game itself will read it: the bake's
/// list of them, the settings, the fonts, every scene and template, and the tables and the string table through their
/// rows. Throws a std::runtime_error of one sentence that names the first file that is missing or damaged; with
/// `--debug` the fault is logged too. Art and sounds are left to fall back as they do in play.
void checkInstall();
