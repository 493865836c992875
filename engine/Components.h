#pragma once

namespace engine {

/// Makes all of the engine's components available to templates. The application calls it.
void registerEngineComponents();

} // namespace engine
