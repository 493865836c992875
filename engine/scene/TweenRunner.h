#pragma once

namespace engine::detail {

/// Advances every tween by this frame's time. For the frame loop.
void runTweens();

} // namespace engine::detail
