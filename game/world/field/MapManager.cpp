#include "game/world/field/MapManager.h"

#include "game/data/tables/MapTables.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/world/aquarium/AquariumFieldMap.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/scenery/BgMap.h"

void MapManager::setMap(int mapId)
{
    setGround(rowOf<MapRow>(mapId));
}

void MapManager::setEventMap(int eventMapId)
{
    setGround(rowOf<EventMapRow>(eventMapId));
}

void MapManager::setGround(const GroundRow& row)
{
    Dispose();
    ResourceManager& resources = ResourceManager::instance();
    m_fieldMap = resources.instantiate<FishingFieldMap>(row.fishMapResId, object());
    m_bgMap = resources.instantiate<BgMap>(row.bgMapResId, object());
    m_fieldMap->initialize();
    m_bgMap->initialize();
}

void MapManager::setAquarium(int aquariumId)
{
    Dispose();
    const auto aquarium =
        ResourceManager::instance().instantiate<AquariumFieldMap>("Map/AquariumFieldMap/AquariumFieldMap", object());
    m_fieldMap = aquarium;
    aquarium->initialize();
    aquarium->setMap(aquariumId);
}

void MapManager::Dispose()
{
    if (m_fieldMap)
        m_fieldMap->Dispose();
    if (m_bgMap)
        m_bgMap->Dispose();
}

void MapManager::update()
{
    if (m_fieldMap)
        m_fieldMap->update();
}

void MapManager::lateUpdate()
{
    if (m_bgMap)
        m_bgMap->update();
}

void MapManager::removeAquariumFish(int slotUID)
{
    if (const auto aquarium = getFieldMap<AquariumFieldMap>())
        aquarium->removeFish(slotUID);
}
