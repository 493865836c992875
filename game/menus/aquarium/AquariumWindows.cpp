/*
 * Switches the current aquarium map into decoration mode while the window is open and back when it
 * closes. On opening it also picks one of two hints, depending on whether the player's current
 * aquarium holds a decoration.
 */
#include "game/menus/aquarium/AquariumWindows.h"

#include "game/data/tables/FishTable.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/world/aquarium/AquariumFieldMap.h"

namespace {

void setMode(AquariumFieldMap::eMode mode)
{
    // There may be no current map, and then the mode change is simply dropped.
    if (const Ref<AquariumFieldMap> map = AquariumFieldMap::current())
        map->setMode(mode);
}

bool holdsDecoration()
{
    User& user = User::instance();
    return std::ranges::any_of(user.userAquarium().getSlots(user.userInfo().curAquariumId), [](const auto& entry) {
        const int fishId = entry.second.fishId;
        // Slots with an id of 0 or less are ruled out first, so no row is looked up for them.
        return fishId > 0 && rowOf<FishRow>(fishId).fishType == eFishType::Deco;
    });
}

} // namespace

void UIAquariumDecoWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("objHint", m_objHint);
    fields("objEmptyHint", m_objEmptyHint);
}

void UIAquariumDecoWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    // initialize uses both hints without a check, so a template lacking one is caught here.
    Console::assertThat(m_objHint && m_objEmptyHint);
}

void UIAquariumDecoWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const bool hasDecoration = holdsDecoration();
    m_objHint->setActive(hasDecoration);
    m_objEmptyHint->setActive(!hasDecoration);
    setMode(AquariumFieldMap::eMode::Deco);
}

void UIAquariumDecoWindow::onClose()
{
    // The aquarium is saved before the mode ends and the base class closes the window.
    User::instance().userAquarium().saveData();
    setMode(AquariumFieldMap::eMode::None);
    UIGameWindow::onClose();
}
