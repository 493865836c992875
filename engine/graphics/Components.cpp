/*
 * Ties each graphics component type to a text name, one call per type. The name is written out
 * beside the type, so renaming a class leaves templates working as long as its string stays.
 */
#include "engine/graphics/Components.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/graphics/renderers/SpriteRenderer.h"
#include "engine/graphics/scenery/Glow.h"
#include "engine/graphics/scenery/GradientBand.h"
#include "engine/graphics/scenery/LightRays.h"
#include "engine/graphics/scenery/Terrain.h"

namespace engine {

void registerGraphicsComponents()
{
    registerComponent<Camera>("Camera");
    // It has no members of its own: Display looks for it on the main camera's object.
    registerComponent<CameraBlur>("CameraBlur");
    registerComponent<Glow>("Glow");
    registerComponent<GradientBand>("GradientBand");
    registerComponent<Light>("Light");
    registerComponent<LightRays>("LightRays");
    registerComponent<LineRenderer>("LineRenderer");
    registerComponent<ParticleSystem>("ParticleSystem");
    registerComponent<RenderGroup>("RenderGroup");
    registerComponent<SpriteRenderer>("SpriteRenderer");
    registerComponent<Terrain>("Terrain");
    registerComponent<TrailRenderer>("TrailRenderer");
    registerComponent<WaterSurface>("WaterSurface");
}

} // namespace engine
