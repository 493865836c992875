/*
 * Enlarges the size of its object's camera at creation so that a narrow screen still shows the
 * reference width; without a canvas it logs and changes nothing.
 */
#include "klib/core/camera/AutoOrthographicSizeMatch.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "klib/core/Console.h"

namespace KLib {

void AutoOrthographicSizeMatch::describe(Fields& fields)
{
    fields("mainCanvasScaler", m_mainCanvasScaler);
}

void AutoOrthographicSizeMatch::whenCreated()
{
    if (Console::assertThat(m_mainCanvasScaler))
        setMatch();
}

void AutoOrthographicSizeMatch::setMatch()
{
    const Ref<Camera> camera = object().get<Camera>();
    const Vec2 reference = m_mainCanvasScaler->referenceSize();
    // With a 16:9 reference and a 4:3 camera the ratio is 0.75, so size 6 becomes 8 and the
    // visible width stays the same.
    const float ratio = camera->aspect() / (reference.x / reference.y);
    if (ratio < 1)
        camera->setSize(camera->size() / ratio);
}

} // namespace KLib
