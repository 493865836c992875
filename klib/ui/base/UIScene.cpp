#include "klib/ui/base/UIScene.h"

#include "engine/ui/Image.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace KLib {

void UIScene::describe(Fields& fields)
{
    fields("block", m_block);
}

void UIScene::setActiveBlock(bool active, float alpha)
{
    if (!m_block)
        return;
    m_block->object().setActive(active);
    if (active) {
        m_block->setColor(Color::black().withAlpha(alpha));
        m_block->setBlocksTouches(true);
        CanvasUIHelper::setFront(object(), m_block->object());
    }
}

} // namespace KLib
