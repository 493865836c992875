#pragma once

#include "tools/bake/Workshop.h"

namespace bake {

/// Makes an atlas of the SVG files in each folder of Art, and the index of all sprites.
void bakeArt(Workshop& workshop);

} // namespace bake
