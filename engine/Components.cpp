#include "engine/Components.h"

namespace engine {

void registerEngineComponents() {}

} // namespace engine
