#pragma once

#include "engine/scene/Template.h"
#include "game/shell/resources/GamePoolManager.h"

namespace engine {
class LayoutGroup;
}
class UILayoutGroup;

/// Each list derives what it is built from.
struct UILayoutGroupCreateData {
    virtual ~UILayoutGroupCreateData() = default;
};

/// Each kind of item derives what it shows.
struct UILayoutGroupItemCreateData {
    virtual ~UILayoutGroupItemCreateData() = default;

    /// Set by the list.
    Ref<UILayoutGroup> parent;
    /// Which of the list's templates the item is made from.
    int itemPrefabIndex = 0;
    /// Set by the list for an item that came from a pool.
    bool isPoolObject = false;
};

/// A row or a cell of a UILayoutGroup. Disposing it gives it back to its pool, or destroys it when it has none.
class UILayoutGroupItem : public GameBasePool {
public:
    /// Lists the handler "onClick".
    void describe(Fields& fields) override;
    /// Call it first.
    virtual void initialize(const UILayoutGroupItemCreateData& createData);
    virtual void onClick() {}
    virtual void refresh() {}
    void Dispose(bool disposing = true) override;

protected:
    Ref<UILayoutGroup> m_parent;

private:
    bool m_isPoolObject = false;
};

/// Base of the game's lists. It owns its items, makes them from its templates or takes them from the pools of the
/// same names, and keeps them on screen in list order.
class UILayoutGroup : public KLib::DisposableBehaviour {
public:
    void describe(Fields& fields) override;
    virtual void initialize(const UILayoutGroupCreateData& createData = {});
    virtual void refresh();
    /// Disposes every item.
    void Dispose(bool disposing = true) override;

    int itemCount() const { return static_cast<int>(m_items.size()); }
    int itemPrefabCount() const { return static_cast<int>(m_itemPrefabs.size()); }
    /// Zero when there is no such template.
    Vec2 getItemSize(int itemPrefabIndex) const;
    /// -1 when the item is not in the list.
    int getIndex(const Ref<UILayoutGroupItem>& item) const;

    /// The items that are Ts, in order: a snapshot, safe to walk while the list changes.
    template <class T = UILayoutGroupItem>
    std::vector<Ref<T>> items() const
    {
        std::vector<Ref<T>> found;
        for (const Ref<UILayoutGroupItem>& item : m_items)
            if (const Ref<T> typed = item.as<T>())
                found.push_back(typed);
        return found;
    }

    // Each of these appends an item and initialises it. The options may be a temporary.

    /// A copy of the template that the options name.
    template <class T, std::derived_from<UILayoutGroupItemCreateData> Data>
    Ref<T> addItem(Data createData)
    {
        return addItem<T>(instantiate(createData.itemPrefabIndex), createData);
    }

    template <class T, std::derived_from<UILayoutGroupItemCreateData> Data>
    Ref<T> addItem(const Ref<Object>& existing, Data createData)
    {
        if (!existing)
            return nullptr;
        const Ref<T> item = existing->get<T>();
        adopt(item, createData);
        return item;
    }

    /// Null when the pool has nothing to give.
    template <class T, std::derived_from<UILayoutGroupItemCreateData> Data>
    Ref<T> addPoolItem(Data createData)
    {
        createData.isPoolObject = true;
        return addItem<T>(takeFromPool(createData.itemPrefabIndex), createData);
    }

    /// Moves an item into this list; a negative index appends it.
    void setChild(const Ref<UILayoutGroupItem>& item, int index = -1);
    /// Takes an item out without disposing it.
    bool removeChild(const Ref<UILayoutGroupItem>& item);
    virtual bool removeItem(const Ref<UILayoutGroupItem>& item);
    virtual void removeAll();
    /// Puts the items' objects in list order.
    void sort();
    /// Places the items now instead of at the end of the frame.
    void layOutNow();

protected:
    void whenCreated() override;

    Ref<LayoutGroup> m_layoutGroup;
    std::vector<Ref<UILayoutGroupItem>> m_items;
    std::vector<Template> m_itemPrefabs;

private:
    bool hasPrefab(int itemPrefabIndex) const;
    Ref<Object> instantiate(int itemPrefabIndex);
    Ref<Object> takeFromPool(int itemPrefabIndex);
    void place(Object& item);
    void adopt(const Ref<UILayoutGroupItem>& item, UILayoutGroupItemCreateData& createData);
};
