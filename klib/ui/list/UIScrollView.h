#pragma once

#include "engine/scene/Template.h"
#include "klib/core/object/DisposableBehaviour.h"

namespace engine {
class ScrollView;
}

namespace KLib {

class UIScrollView;

/// What an item is made from. Item classes derive their own data from it.
struct UIScrollItemCreateData {
    virtual ~UIScrollItemCreateData() = default;

    /// Written by the list.
    Ref<UIScrollView> parent;
    int itemPrefabIndex = 0;
};

struct UIScrollViewCreateData {
    virtual ~UIScrollViewCreateData() = default;
};

/// Base of the items of a UIScrollView. Its button calls the handler "onClick".
class UIScrollItem : public DisposableBehaviour {
public:
    void describe(Fields& fields) override;

    virtual void initialize(const UIScrollItemCreateData& createData) { m_parent = createData.parent; }
    virtual void onClick() {}
    virtual void refresh() {}
    /// Destroys the item's object.
    void Dispose(bool disposing = true) override;

protected:
    Ref<UIScrollView> m_parent;
};

/// A vertical list beside a ScrollView, whose content has a ColumnLayout that places the items. Scrolling begins at
/// the end of the frame, once new items are laid out.
class UIScrollView : public DisposableBehaviour {
public:
    void describe(Fields& fields) override;

    virtual void initialize(const UIScrollViewCreateData&) {}
    virtual void refresh();
    /// Disposes every item.
    void Dispose(bool disposing = true) override;

    /// Null when there is no such template.
    template <class T = UIScrollItem>
    Ref<T> addItem(UIScrollItemCreateData& createData)
    {
        return makeItem(createData).template as<T>();
    }

    /// False when the item is not in this list.
    bool removeItem(Ref<UIScrollItem> item);
    Ref<UIScrollItem> getItem(int index) const { return index >= 0 && index < itemCount() ? m_items[index] : nullptr; }
    const std::vector<Ref<UIScrollItem>>& getItemEnumerator() const { return m_items; }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    int itemPrefabCount() const { return static_cast<int>(m_itemPrefabs.size()); }
    /// Zero when there is no such template.
    Vec2 getItemSize(int itemPrefabIndex) const;

    Vec3 contentLocalPosition() const { return m_content->localPosition(); }
    void setContentLocalPosition(Vec3 position) { m_content->setLocalPosition(position); }

    /// Immediately: brings the item to the top. Otherwise: moves the content by that many items from where it is.
    void snapToVertical(int itemIndex, bool isImmediately);
    /// In scaled time; a time of 0 or less jumps.
    void scrollToBottom(float scrollTime) { scrollTo(0, scrollTime); }
    void scrollToTop(float scrollTime) { scrollTo(1, scrollTime); }

private:
    Ref<UIScrollItem> makeItem(UIScrollItemCreateData& createData);
    bool hasItemPrefab(int index) const { return index >= 0 && index < itemPrefabCount(); }
    ScrollView& scrollView() const;
    void scrollTo(float normalizedPosition, float scrollTime);
    Routine coSnapToVertical(int itemIndex, bool isImmediately);
    Routine coScrollTo(float normalizedPosition, float scrollTime);

    std::vector<Ref<UIScrollItem>> m_items;
    Ref<Object> m_content;
    std::vector<Template> m_itemPrefabs;
};

} // namespace KLib
