/*
 * Shifts background layers by a share of the main camera's position. The root gathers its layers
 * once in initialize and passes each update on to them. A layer works out its place anew from a
 * fixed base, so rounding errors do not add up over time.
 */
#include "game/world/scenery/BgMap.h"

#include "engine/graphics/Camera.h"

void ParallaxObject::describe(Fields& fields)
{
    fields("speedX", m_speedX);
    fields("speedY", m_speedY);
}

void ParallaxObject::Dispose(bool disposing)
{
    if (disposing)
        object().destroy();
}

void ParallaxObject::initialize(Camera& camera)
{
    m_cameraTransform = camera.object();
    m_isScrolling = true;
    initializePos();
}

void ParallaxObject::initializePos()
{
    // Taking the share out now lets update add it back: a layer at 10 with the camera at 4 and a
    // speed of 0.5 gets the base 8, and 8 + 2 is 10 again.
    m_defaultPos = Vec2(object().position()) - cameraShare();
    object().setPosition(m_defaultPos);
}

void ParallaxObject::update()
{
    if (m_isScrolling)
        object().setPosition(m_defaultPos + cameraShare());
}

Vec2 ParallaxObject::cameraShare() const
{
    return Vec2(m_cameraTransform->position()) * Vec2(m_speedX, m_speedY);
}

void BgMap::Dispose(bool disposing)
{
    if (!disposing)
        return;
    for (const Ref<ParallaxObject>& layer : m_parallaxObjs)
        if (layer)
            layer->Dispose();
    object().destroy();
}

void BgMap::initialize()
{
    const Ref<Camera> camera = Camera::main();
    if (!Console::assertThat(camera, "A background needs a camera"))
        return;
    m_parallaxObjs = object().getAllInChildren<ParallaxObject>();
    for (const Ref<ParallaxObject>& layer : m_parallaxObjs)
        layer->initialize(*camera);
}

void BgMap::update()
{
    for (const Ref<ParallaxObject>& layer : m_parallaxObjs)
        if (layer)
            layer->update();
}
