#pragma once

#include "klib/ui/base/UIPanel.h"

namespace engine {
class Button;
class Image;
class Label;
class Widget;
} // namespace engine

namespace KLib {

/// A pager's previous or next button. Either part may be absent.
class UIPageButton {
public:
    virtual ~UIPageButton() = default;

    virtual void describe(Fields& fields);
    virtual void setActive(bool isActive);

    Ref<Button> button;
    Ref<Object> icon;
};

/// A pager's row of dots.
class UIPageNavigation {
public:
    void describe(Fields& fields);

    /// Spreads the dots evenly over the row; there is always at least one.
    void createPoints(int pageCount);
    void setActivePoint(int pointIndex);

    Color onColor, offColor;
    Ref<Widget> pointParent;
    /// The first dot. The others take its sprite and size.
    Ref<Image> instancePoint;
    std::vector<Ref<Image>> points;
};

/// Keeps a list of page ids and the current page. Its buttons call the handlers "onPrev" and "onNext".
class UIPageBase : public UIPanel {
public:
    void describe(Fields& fields) override;

    using UIPanel::initialize;
    /// Selects no page: call `setPage` next.
    virtual void initialize(std::vector<int> pageIds);
    /// False, with nothing changed, when there is no such page.
    virtual bool setPage(int pageIndex);
    virtual void onPrev() { setPage(m_curPageIndex - 1); }
    virtual void onNext() { setPage(m_curPageIndex + 1); }

    void setName(std::string name);
    int curPageIndex() const { return m_curPageIndex; }
    bool isFirstPage(int pageIndex) const { return pageIndex == 0; }
    bool isLastPage(int pageIndex) const { return pageIndex + 1 == std::ssize(m_pageIds); }

protected:
    std::vector<int> m_pageIds;

private:
    virtual void setButtonsActive(bool hasPrev, bool hasNext) = 0;

    UIPageNavigation m_navigation;
    Ref<Label> m_name;
    int m_curPageIndex = 0;
};

/// B is the class of the two buttons.
template <class B = UIPageButton>
class UIPage : public UIPageBase {
public:
    void describe(Fields& fields) override
    {
        UIPageBase::describe(fields);
        fields("prev", m_prev);
        fields("next", m_next);
    }

protected:
    B m_prev, m_next;

private:
    void setButtonsActive(bool hasPrev, bool hasNext) override
    {
        m_prev.setActive(hasPrev);
        m_next.setActive(hasNext);
    }
};

} // namespace KLib
