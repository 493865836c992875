/*
 * Gathers the registration of animation, physics, audio, interface and graphics components behind
 * one call, which the Application constructor makes for each run.
 */
#include "engine/Components.h"

#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Components.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Widget.h"

namespace engine {

void registerEngineComponents()
{
    registerAnimationComponents();
    registerPhysicsComponents();
    registerComponent<AudioSource>("AudioSource");
    registerUiComponents();
    registerGraphicsComponents();
}

} // namespace engine
