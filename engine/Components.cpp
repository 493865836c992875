#include "engine/Components.h"

#include "engine/animation/Skeleton.h"
#include "engine/ui/Widget.h"

namespace engine {

void registerEngineComponents()
{
    registerAnimationComponents();
    registerUiComponents();
}

} // namespace engine
