#pragma once

#include "game/data/user/UserBase.h"

/// The fishing grounds that the player has unlocked and visited.
class UserMap : public UserSaved<UserMapData> {
public:
    struct Map {
        bool isAcquired = false;
        bool isEntry = false;
    };

    /// Every row of the table, in its order.
    const OrderedMap<int, Map>& maps() const { return m_maps; }
    /// 0 while an event map is played.
    int curMapId() const { return m_curMapId; }
    void setCurMapId(int tableId);

    bool isAcquired(int tableId) const;
    bool isEntry(int tableId) const;
    std::vector<int> getAcquired() const;
    void acquire(int tableId) { setFlag(tableId, &Map::isAcquired); }
    void entry(int tableId) { setFlag(tableId, &Map::isEntry); }

    /// The ground to return to after an event map, or 0.
    int prevMapId = 0;

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;
    void setFlag(int tableId, bool Map::*flag);

    OrderedMap<int, Map> m_maps;
    int m_curMapId = 1;
};
