#pragma once

#include "game/shell/resources/rules/TableSources.h"

/// Checks the string files, and returns the ids that English has.
std::set<int> checkStrings(TableSources& sources);
/// The descriptions of the bait items, in every language.
void checkBaitTexts(TableSources& sources);
/// The texts of the tutorial's steps that show a control without taking its press, in every language: each says that
/// a tap goes on.
void checkTutorialTexts(TableSources& sources);
