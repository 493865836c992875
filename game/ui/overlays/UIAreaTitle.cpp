/*
 * Shows the name of the area the player is in. The run method switches the object on and fills the
 * label, and the onEnd handler switches it off. Port and aquarium have fixed strings, while sea
 * and event map take the name from the table row of the user's current map.
 */
#include "game/ui/overlays/UIAreaTitle.h"

#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"

namespace {

std::string areaName(eAreaType type)
{
    User& user = User::instance();
    switch (type) {
    case eAreaType::Port: return StringHelper::get(eString::Port);
    case eAreaType::Sea: return StringHelper::get(rowOf<MapRow>(user.userMap().curMapId()).mapNameId);
    case eAreaType::Aquarium: return StringHelper::get(eString::Aquarium);
    case eAreaType::EventMap: return StringHelper::get(rowOf<EventMapRow>(user.userEventMap().curEventMapId).mapNameId);
    }
    // Reached only for a value that none of the cases names; the title is then blank.
    return {};
}

} // namespace

void UIAreaTitle::describe(Fields& fields)
{
    fields("text", m_text);
    fields("rectTransform", m_rectTransform);
    fields.handler("onEnd", [this] { onEnd(); });
}

void UIAreaTitle::run(eAreaType type)
{
    // Showing it anew restarts its clip.
    setActive(false);
    setActive(true);
    // The event's remaining time has the title's usual place.
    if (type == eAreaType::EventMap)
        m_rectTransform->setAnchoredPosition({0, m_rectTransform->anchoredPosition().y * 2});
    m_text->setText(areaName(type));
    Console::trace("AreaTitle : {0}", m_text->text());
}
