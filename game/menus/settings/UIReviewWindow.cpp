/*
 * Leads the player to the game's store page, and runs a row of stars. The controller numbers the
 * stars and gives each a callback; a click returns the star's index to the controller, which then
 * sets the state of the whole row.
 */
#include "game/menus/settings/UIReviewWindow.h"

#include "engine/ui/Image.h"
#include "game/shell/constants/Names.h"
#include "game/shell/resources/ResourceManager.h"
#include "klib/core/platform/PlatformHelpers.h"
#include "services/Settings.h"

#include <algorithm>

void UIReviewWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields.handler("onRateIt", [this] { onRateIt(); });
}

void UIReviewWindow::onRateIt()
{
    onClose();
    KLib::ApplicationHelper::openMarket(services::settings().applicationId);
}

void UIReviewGrade::describe(Fields& fields)
{
    fields("imgIcon", m_imgIcon);
    fields.handler("onClick", [this] { onClick(); });
}

void UIReviewGrade::initialize(int index, std::function<void(int)> callback)
{
    m_index = index;
    m_callback = std::move(callback);
}

void UIReviewGrade::setSelected(bool selected)
{
    m_isSelected = selected;
    m_imgIcon->setSprite(ResourceManager::instance().getSprite(selected ? eSprite::IconStarOn : eSprite::IconStarOff));
}

void UIReviewGradeController::initialize()
{
    // The order in which the children are found becomes their index, so it decides which stars
    // count as coming before another. The callbacks hold a plain pointer to this controller, which
    // must outlive their use.
    m_uiReviewGrades = object().getAllInChildren<UIReviewGrade>();
    for (int i = 0; i < std::ssize(m_uiReviewGrades); ++i)
        m_uiReviewGrades[i]->initialize(i, [this](int index) { onSelect(index); });
}

void UIReviewGradeController::onSelect(int index)
{
    // Touching index 2 lights 0, 1 and 2 and clears the rest, so getSelectedCount then gives 3.
    for (const Ref<UIReviewGrade>& grade : m_uiReviewGrades)
        grade->setSelected(grade->index() <= index);
}

int UIReviewGradeController::getSelectedCount() const
{
    return static_cast<int>(
        std::ranges::count_if(m_uiReviewGrades, [](const auto& grade) { return grade->isSelected(); }));
}
