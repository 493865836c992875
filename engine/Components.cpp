#include "engine/Components.h"

#include "engine/animation/Skeleton.h"

namespace engine {

void registerEngineComponents()
{
    registerAnimationComponents();
}

} // namespace engine
