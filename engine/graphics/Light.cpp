/*
 * Holds the run's lighting, which an enabled Light enters by itself, and derives the two tints
 * from it.
 */
#include "engine/graphics/Light.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

struct SceneLighting : Tracked {
    SceneLighting()
    {
        // Ambient light and fog return to their defaults, but the handle to the light is carried
        // over.
        Stage::current().sceneUnloaded.connect(this, [this] { lighting = {.light = lighting.light}; });
    }

    Lighting lighting;
};

} // namespace

void Light::describe(Fields& fields)
{
    fields("color", m_color);
    fields("intensity", m_intensity);
}

void Light::whenEnabled()
{
    Lighting::current().light = this;
}

Lighting& Lighting::current()
{
    return perRun<SceneLighting>().lighting;
}

Color Lighting::lightTint() const
{
    const Color sum = light && light->isLive() ? ambient + light->color() * light->intensity() : ambient;
    return {clamp01(sum.r), clamp01(sum.g), clamp01(sum.b), 1};
}

Color Lighting::fogTint(float z) const
{
    // The floor avoids dividing by zero when both depths are equal. From 0 to 100, a z of 25 goes
    // a quarter of the way from white.
    return lerpClamped(Color::white(), fogColor.withAlpha(1), (z - fogStart) / std::max(fogEnd - fogStart, 1e-3f));
}

} // namespace engine
