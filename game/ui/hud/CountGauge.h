#pragma once

#include "engine/system/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// Shows "3/10" on a gauge that is filled as far.
inline void showCount(engine::Label& text, engine::Image& gauge, int count, int max)
{
    text.setText(engine::format("{0}/{1}", count, max));
    gauge.setFillAmount(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0);
}
