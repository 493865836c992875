/*
 * Draws a TextBlock through the Renderer interface, skipping text that is out of view.
 */
#include "engine/ui/WorldText.h"

namespace engine {

void WorldText::describe(Fields& fields)
{
    Renderer::describe(fields);
    m_block.describe(fields);
    fields("box", m_box);
}

void WorldText::draw(Painter& painter, const View& view)
{
    const Affine toWorld = object().toWorld() * Affine{{view.spriteScale, 0}, {0, view.spriteScale}};
    const Rect box = Rect::around(Vec2(0), m_box);
    // Tested by the lines themselves, not by the box, whose sides may be 0.
    if (toWorld.bounds(m_block.linesIn(box)).intersects(view.visible))
        m_block.draw(painter, box, view.toScreen * toWorld, 0, basePaint(view));
}

} // namespace engine
