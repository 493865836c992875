#include "engine/Components.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Widget.h"
#include "engine/graphics/Components.h"

namespace engine {

void registerEngineComponents()
{
    registerAnimationComponents();
    registerUiComponents();
    registerGraphicsComponents();
}

} // namespace engine
