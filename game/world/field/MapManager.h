#pragma once

#include "game/world/field/FieldMap.h"

class BgMap;
struct GroundRow;

/// Owns the world behind the rig: the current field map and its background. Each `set` replaces what was there.
class MapManager : public Component {
public:
    void setMap(int mapId);
    void setEventMap(int eventMapId);
    void setAquarium(int aquariumId);
    void Dispose();

    void update();
    /// After the camera has moved.
    void lateUpdate();

    /// Null when the current map is not a T.
    template <class T>
    Ref<T> getFieldMap() const
    {
        return m_fieldMap.as<T>();
    }
    Rect getFieldArea() const { return m_fieldMap ? m_fieldMap->fieldArea() : Rect{}; }

    void removeAquariumFish(int slotUID);

private:
    void setGround(const GroundRow& row);

    Ref<FieldMap> m_fieldMap;
    Ref<BgMap> m_bgMap;
};
