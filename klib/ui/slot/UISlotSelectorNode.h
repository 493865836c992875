#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// Base of what a slot of the reel shows.
class UISlotSelectorNodeItem : public Component {
public:
    /// `parent` is where the item waits while no slot shows it.
    virtual void initialize(Object& parent, int /*bufferIndex*/) { setParent(parent); }
    /// Takes over what the other item shows.
    virtual void copy(const UISlotSelectorNodeItem& /*item*/) {}

    void setParent(Object& parent);
    /// Goes back to wait, hidden.
    void release();

private:
    Ref<Object> m_parent;
};

/// One slot of the reel.
class UISlotSelectorNode : public Component {
public:
    Ref<UISlotSelectorNodeItem> nodeItem() const { return m_item; }
    /// Releases the item that it showed.
    void setItem(Ref<UISlotSelectorNodeItem> item);
    void replaceItem(const UISlotSelectorNodeItem& item) { m_item->copy(item); }

private:
    Ref<UISlotSelectorNodeItem> m_item;
};

/// The reel's items, handed out round and round in a shuffled order.
class UISlotSelectorNodeItemBuffer {
public:
    void makeNodeItems(Object& selector, const std::function<Ref<UISlotSelectorNodeItem>()>& instanceNodeItem,
                       int bufferCount);
    /// Null when there are none.
    Ref<UISlotSelectorNodeItem> pop();
    /// The next item that no slot shows, looking once round the pool; null when every item is shown.
    Ref<UISlotSelectorNodeItem> popHidden();

private:
    size_t m_popIndex = 0;
    std::vector<Ref<UISlotSelectorNodeItem>> m_nodeItems;
};

} // namespace KLib
