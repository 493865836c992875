#include "klib/ui/list/UIPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "klib/core/Console.h"

namespace KLib {

void UIPageButton::describe(Fields& fields)
{
    fields("button", button);
    fields("icon", icon);
}

void UIPageButton::setActive(bool isActive)
{
    if (button)
        button->setInteractable(isActive);
    if (icon)
        icon->setActive(isActive);
}

void UIPageNavigation::describe(Fields& fields)
{
    fields("onColor", onColor);
    fields("offColor", offColor);
    fields("pointParent", pointParent);
    fields("instancePoint", instancePoint);
}

void UIPageNavigation::createPoints(int pageCount)
{
    for (const Ref<Image>& point : std::exchange(points, {instancePoint}))
        if (point && point != instancePoint)
            point->object().destroy();

    while (std::ssize(points) < pageCount) {
        Image& point = Object::create(instancePoint->object().name(), pointParent->object()).add<Image>();
        point.setSprite(instancePoint->sprite());
        point.setColor(instancePoint->color());
        point.widget().setSize(instancePoint->widget().size());
        points.emplace_back(point);
    }

    const float width = pointParent->size().x;
    const float gap = width / static_cast<float>(pageCount + 1);
    float x = -width / 2;
    for (const Ref<Image>& point : points)
        point->object().setLocalPosition(Vec3(x += gap, 0, 0));
}

void UIPageNavigation::setActivePoint(int pointIndex)
{
    Console::assertThat(pointIndex >= 0 && pointIndex < std::ssize(points), "Invalid point index {0}", pointIndex);
    for (int i = 0; i < std::ssize(points); ++i)
        points[i]->setColor(i == pointIndex ? onColor : offColor);
}

void UIPageBase::describe(Fields& fields)
{
    fields("navigation", m_navigation);
    fields("name", m_name);
    fields.handler("onPrev", [this] { onPrev(); });
    fields.handler("onNext", [this] { onNext(); });
}

void UIPageBase::initialize(std::vector<int> pageIds)
{
    m_pageIds = std::move(pageIds);
    m_navigation.createPoints(static_cast<int>(m_pageIds.size()));
}

bool UIPageBase::setPage(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= std::ssize(m_pageIds))
        return false;
    m_curPageIndex = pageIndex;
    m_navigation.setActivePoint(pageIndex);
    setButtonsActive(!isFirstPage(pageIndex), !isLastPage(pageIndex));
    return true;
}

void UIPageBase::setName(std::string name)
{
    m_name->setText(std::move(name));
}

} // namespace KLib
