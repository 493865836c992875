#pragma once

#include "game/shell/resources/rules/TableSources.h"

/// Checks the string files, and returns the ids that English has.
std::set<int> checkStrings(TableSources& sources);
/// The descriptions of the bait items, in every language.
void checkBaitTexts(TableSources& sources);
