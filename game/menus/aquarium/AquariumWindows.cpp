#include "game/menus/aquarium/AquariumWindows.h"

#include "game/data/user/User.h"
#include "game/world/aquarium/AquariumFieldMap.h"

namespace {

void setMode(AquariumFieldMap::eMode mode)
{
    if (const Ref<AquariumFieldMap> map = AquariumFieldMap::current())
        map->setMode(mode);
}

} // namespace

void UIAquariumDecoWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    setMode(AquariumFieldMap::eMode::Deco);
}

void UIAquariumDecoWindow::onClose()
{
    User::instance().userAquarium().saveData();
    setMode(AquariumFieldMap::eMode::None);
    UIGameWindow::onClose();
}
