#pragma once

#include "tools/bake/Workshop.h"

namespace bake {

/// Encrypts the data tables, and the string table that the languages' files make together.
void bakeTables(Workshop& workshop);

} // namespace bake
