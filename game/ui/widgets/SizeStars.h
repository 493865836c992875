#pragma once

#include "engine/ui/Image.h"
#include "game/data/tables/FishTable.h"

/// Shows one of the stars for each size grade, and hides the rest.
inline void showSizeStars(const std::vector<Ref<Image>>& stars, eSizeType size)
{
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->object().setActive(i < static_cast<int>(size));
}
