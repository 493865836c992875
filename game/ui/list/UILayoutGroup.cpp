/*
 * Keeps a list of items and their scene objects in the same order. A new item enters through
 * adopt, which parents its object, initialises it and appends it, while setChild inserts one that
 * already exists. An item leaves alive through removeChild, or disposed through removeItem,
 * removeAll and Dispose. setChild and the single removals end in sort, which rewrites the sibling
 * indices.
 */
#include "game/ui/list/UILayoutGroup.h"

#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

void UILayoutGroupItem::describe(Fields& fields)
{
    GameBasePool::describe(fields);
    fields.handler("onClick", [this] { onClick(); });
}

void UILayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    m_parent = createData.parent;
    m_isPoolObject = createData.isPoolObject;
}

// A pooled item goes to the base class whatever the flag says; any other is destroyed, and only
// when disposing is true.
void UILayoutGroupItem::Dispose(bool disposing)
{
    if (m_isPoolObject)
        GameBasePool::Dispose(disposing);
    else if (disposing)
        object().destroy();
}

void UILayoutGroup::describe(Fields& fields)
{
    fields("layoutGroup", m_layoutGroup);
    fields("itemPrefabs", m_itemPrefabs);
}

void UILayoutGroup::whenCreated()
{
    Console::assertThat(m_layoutGroup);
}

void UILayoutGroup::initialize(const UILayoutGroupCreateData&)
{
    Console::assertThat(m_layoutGroup);
}

void UILayoutGroup::refresh()
{
    for (const Ref<UILayoutGroupItem>& item : items())
        if (item)
            item->refresh();
}

void UILayoutGroup::Dispose(bool disposing)
{
    if (!disposing)
        return;
    for (const Ref<UILayoutGroupItem>& item : items())
        if (item)
            item->Dispose();
    m_items.clear();
}

Vec2 UILayoutGroup::getItemSize(int itemPrefabIndex) const
{
    Vec2 size{0};
    if (itemPrefabIndex >= 0 && itemPrefabIndex < itemPrefabCount())
        m_itemPrefabs[itemPrefabIndex].check([&](Object& root) {
            if (const Ref<Widget> widget = root.get<Widget>())
                size = widget->sizeDelta();
        });
    return size;
}

int UILayoutGroup::getIndex(const Ref<UILayoutGroupItem>& item) const
{
    // The null test below matters because find would match a null entry of the list.
    const auto found = std::ranges::find(m_items, item);
    return item && found != m_items.end() ? static_cast<int>(found - m_items.begin()) : -1;
}

void UILayoutGroup::setChild(const Ref<UILayoutGroupItem>& item, int index)
{
    // The argument may refer to an element of m_items, which the erase would remove or overwrite,
    // so a copy is kept.
    const Ref<UILayoutGroupItem> moved = item;
    std::erase(m_items, moved);
    place(moved->object());
    // The index counts without the moved item, and one past the end is cut to the count: in A, B,
    // C, moving A to 1 gives B, A, C, and moving it to 9 gives B, C, A.
    m_items.insert(m_items.begin() + (index < 0 ? itemCount() : std::min(index, itemCount())), moved);
    sort();
}

bool UILayoutGroup::removeChild(const Ref<UILayoutGroupItem>& item)
{
    const int index = getIndex(item);
    if (index < 0)
        return false;
    item->object().setParent(nullptr);
    m_items.erase(m_items.begin() + index);
    sort();
    return true;
}

bool UILayoutGroup::removeItem(const Ref<UILayoutGroupItem>& item)
{
    const int index = getIndex(item);
    if (index < 0)
        return false;
    // Reaches the object before the erase, since the argument may be the very list element that
    // goes.
    UILayoutGroupItem& removed = *item;
    m_items.erase(m_items.begin() + index);
    removed.Dispose();
    sort();
    return true;
}

void UILayoutGroup::removeAll()
{
    // At once rather than one by one, which would order the rest anew after each: a full hold is thousands of fish.
    const auto all = std::exchange(m_items, {});
    // The list is already empty here, so an item that looks itself up while being disposed gets
    // -1.
    for (auto item = all.rbegin(); item != all.rend(); ++item)
        if (*item)
            (*item)->Dispose();
}

void UILayoutGroup::sort()
{
    // Null entries go first so that the sibling indices run from 0 without gaps.
    std::erase(m_items, nullptr);
    for (int i = 0; i < itemCount(); ++i)
        m_items[i]->object().setSiblingIndex(i);
}

void UILayoutGroup::layOutNow()
{
    m_layoutGroup->layOutNow();
}

bool UILayoutGroup::hasPrefab(int itemPrefabIndex) const
{
    return Console::assertThat(itemPrefabIndex >= 0 && itemPrefabIndex < itemPrefabCount(), "ItemPrefabIndex {0}",
                               itemPrefabIndex);
}

Ref<Object> UILayoutGroup::instantiate(int itemPrefabIndex)
{
    // A bad index ends as a null object, which addItem answers with null.
    return hasPrefab(itemPrefabIndex) ? m_itemPrefabs[itemPrefabIndex].instantiate(m_layoutGroup->object()) : nullptr;
}

Ref<Object> UILayoutGroup::takeFromPool(int itemPrefabIndex)
{
    if (!hasPrefab(itemPrefabIndex))
        return nullptr;
    const auto item = GamePoolManager::instance().pop<UILayoutGroupItem>(m_itemPrefabs[itemPrefabIndex].name());
    return item ? &item->object() : nullptr;
}

void UILayoutGroup::place(Object& item)
{
    // Local x and y survive the change of parent, while scale and depth are reset so that nothing
    // of them carries over from the former one.
    item.setParent(m_layoutGroup->object(), Object::Keep::Local);
    item.setLocalScale(Vec2(1));
    item.setLocalPosition(Vec3(Vec2(item.localPosition()), 0));
}

void UILayoutGroup::adopt(const Ref<UILayoutGroupItem>& item, UILayoutGroupItemCreateData& createData)
{
    if (!Console::assertThat(item))
        return;
    place(item->object());
    createData.parent = this;
    // The item joins the list only after this call, so during its initialize itemCount() leaves it
    // out and getIndex gives -1.
    item->initialize(createData);
    m_items.push_back(item);
}
