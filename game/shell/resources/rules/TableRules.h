#pragma once

#include "game/shell/resources/rules/TableSources.h"

/// Loads each of the game's tables into `tables`.
void loadEveryTable(TableSources& tables);

/// What the game relies on in tables that have loaded: every row, string and sprite that a row names is there, so are
/// the rows and texts that the code names, and the chains and limits hold. One line a fault, naming the file and the
/// field. `strings` are the ids of the string table. Without `sprites` no sprite is looked up: missing art is left out.
void checkTableRules(TableSources& tables, const std::set<int>& strings,
                     const std::set<std::string>* sprites = nullptr);
