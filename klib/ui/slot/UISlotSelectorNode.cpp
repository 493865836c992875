/*
 * Moves a fixed pool of items between a hidden holder object and the slots of the reel.
 * `makeNodeItems` creates and shuffles them, `popHidden` finds a free one, and `setItem` shows it
 * and sends the slot's former item back. An item's active flag is what marks it as taken, so code
 * that switches items on or off also changes what the pool hands out.
 */
#include "klib/ui/slot/UISlotSelectorNode.h"

#include "engine/ui/Widget.h"
#include "klib/core/helper/SystemHelper.h"
#include "klib/ui/base/CanvasUIHelper.h"

namespace KLib {

void UISlotSelectorNodeItem::setParent(Object& parent)
{
    m_parent = parent;
    CanvasUIHelper::setParent(parent, object());
}

void UISlotSelectorNodeItem::release()
{
    // An item that was never given a waiting place is left as it is.
    if (!m_parent)
        return;
    setParent(*m_parent);
    object().setActive(false);
}

void UISlotSelectorNode::setItem(Ref<UISlotSelectorNodeItem> item)
{
    // Released before the new item is shown, so that setting the same item again leaves it
    // visible.
    if (m_item)
        m_item->release();
    m_item = std::move(item);
    CanvasUIHelper::setParent(object(), m_item->object());
    m_item->object().setActive(true);
}

void UISlotSelectorNodeItemBuffer::makeNodeItems(Object& selector,
                                                 const std::function<Ref<UISlotSelectorNodeItem>()>& instanceNodeItem,
                                                 int bufferCount)
{
    Object& holder = Object::create("Buffers", selector);
    holder.add<Widget>();
    for (int index = 0; index < bufferCount; ++index) {
        const Ref<UISlotSelectorNodeItem> item = instanceNodeItem();
        item->initialize(holder, index);
        item->object().setActive(false);
        m_nodeItems.push_back(item);
    }
    SystemHelper::shuffle(m_nodeItems);
}

Ref<UISlotSelectorNodeItem> UISlotSelectorNodeItemBuffer::pop()
{
    if (m_nodeItems.empty())
        return nullptr;
    // Returns the item at the old index and steps on: with three items, index 2 is followed by 0.
    return m_nodeItems[std::exchange(m_popIndex, (m_popIndex + 1) % m_nodeItems.size())];
}

Ref<UISlotSelectorNodeItem> UISlotSelectorNodeItemBuffer::popHidden()
{
    for (size_t tries = 0; tries < m_nodeItems.size(); ++tries)
        if (Ref<UISlotSelectorNodeItem> item = pop(); !item->object().isActiveSelf())
            return item;
    return nullptr;
}

} // namespace KLib
