#include "klib/ui/list/UIScrollView.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/ScrollView.h"
#include "klib/core/Console.h"

namespace KLib {

void UIScrollItem::describe(Fields& fields)
{
    fields.handler("onClick", [this] { onClick(); });
}

void UIScrollItem::Dispose(bool disposing)
{
    if (disposing)
        object().destroy();
}

void UIScrollView::describe(Fields& fields)
{
    fields("content", m_content);
    fields("itemPrefabs", m_itemPrefabs);
}

void UIScrollView::refresh()
{
    for (const Ref<UIScrollItem>& item : std::vector(m_items))
        if (item)
            item->refresh();
}

void UIScrollView::Dispose(bool disposing)
{
    if (disposing)
        std::ranges::for_each(std::exchange(m_items, {}), destroy);
}

bool UIScrollView::removeItem(Ref<UIScrollItem> item)
{
    if (!item || std::erase(m_items, item) == 0)
        return false;
    destroy(item);
    return true;
}

Vec2 UIScrollView::getItemSize(int itemPrefabIndex) const
{
    Vec2 size(0);
    if (hasItemPrefab(itemPrefabIndex))
        m_itemPrefabs[itemPrefabIndex].check([&](Object& item) {
            if (const Ref<Widget> widget = item.get<Widget>())
                size = widget->sizeDelta();
        });
    return size;
}

void UIScrollView::snapToVertical(int itemIndex, bool isImmediately)
{
    if (Console::assertThat(getItem(itemIndex), "Invalid item index {0}", itemIndex))
        startRoutine(coSnapToVertical(itemIndex, isImmediately));
}

Ref<UIScrollItem> UIScrollView::makeItem(UIScrollItemCreateData& createData)
{
    const int index = createData.itemPrefabIndex;
    if (!Console::assertThat(hasItemPrefab(index), "ItemPrefabIndex {0}", index))
        return nullptr;
    const Ref<UIScrollItem> item = m_itemPrefabs[index].instantiate<UIScrollItem>(m_content);
    item->object().setLocalScale(Vec2(1));
    createData.parent = this;
    item->initialize(createData);
    m_items.push_back(item);
    return item;
}

ScrollView& UIScrollView::scrollView() const
{
    return *object().get<ScrollView>();
}

void UIScrollView::scrollTo(float normalizedPosition, float scrollTime)
{
    Console::assertThat(scrollTime > 0, "invalid scroll time {0}", scrollTime);
    startRoutine(coScrollTo(normalizedPosition, scrollTime));
}

Routine UIScrollView::coSnapToVertical(int itemIndex, bool isImmediately)
{
    co_await endOfFrame();
    const Ref<UIScrollItem> item = getItem(itemIndex);
    if (!item)
        co_return;
    const float pitch = item->object().get<Widget>()->size().y + m_content->get<LayoutGroup>()->spacing().y;
    const float distance = pitch * static_cast<float>(itemIndex);
    if (isImmediately)
        scrollView().setOffset(distance);
    else
        setContentLocalPosition(contentLocalPosition() + Vec3(0, distance, 0));
}

Routine UIScrollView::coScrollTo(float normalizedPosition, float scrollTime)
{
    co_await endOfFrame();
    // In canvas units rather than shares, which mean nothing when the content just fits.
    const auto wayLeft = [&] { return (1 - normalizedPosition) * scrollView().maxOffset() - scrollView().offset(); };
    const float speed = scrollTime > 0 ? std::abs(wayLeft()) / scrollTime : 0;
    while (speed > 0 && std::abs(wayLeft()) > speed * Time::smoothDelta()) {
        scrollView().setOffset(scrollView().offset() + std::copysign(speed * Time::smoothDelta(), wayLeft()));
        co_await nextFrame();
    }
    scrollView().setOffset(scrollView().offset() + wayLeft());
}

} // namespace KLib
