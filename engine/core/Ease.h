#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Step
};

/// Shapes a progress from 0 to 1; the ends are exact.
float applyEase(Ease ease, float progress);

/// From a name as content writes it, such as "outBack".
std::optional<Ease> parseEase(std::string_view name);

} // namespace engine
