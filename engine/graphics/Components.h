#pragma once

namespace engine {

/// Makes the camera, the light and the renderers available to templates.
void registerGraphicsComponents();

} // namespace engine
