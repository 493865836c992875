#pragma once

#include "game/data/tables/GearTables.h"
#include "game/data/user/UserBase.h"

/// The level that a piece of tackle has reached in its upgrade chain. Rod, reel and line can all be used as one.
class UserGearLevel {
public:
    int tableId() const { return m_tableId; }
    int level() const;
    int upgradePrice() const;
    bool isMaxLevel() const;
    /// There is a next level, and the gold covers it.
    bool canUpgrade() const;
    void upgrade();

protected:
    UserGearLevel(UserBase& component, eTable table, const char* analyticsName)
        : m_component(component), m_table(table), m_analyticsName(analyticsName)
    {
    }

    const GearRow& row() const;
    /// Clamped to the chain.
    void setTableId(int tableId);

private:
    UserBase& m_component;
    eTable m_table;
    const char* m_analyticsName;
    int m_tableId = 1;
};

template <class T, class Row>
class UserGear : public UserSaved<T>, public UserGearLevel {
protected:
    explicit UserGear(const char* analyticsName) : UserGearLevel(*this, Row::TableId, analyticsName) {}

    const Row& row() const { return static_cast<const Row&>(UserGearLevel::row()); }

private:
    void setDefaults() override { setTableId(1); }
    void load(const GearData& data) override { setTableId(data.tableId); }
    void store(GearData& data) const override { data.tableId = tableId(); }
};

class UserRod : public UserGear<UserRodData, RodRow> {
public:
    UserRod();
    float power() const { return row().power; }
};

class UserReel : public UserGear<UserReelData, ReelRow> {
public:
    UserReel();
    float lengthPercent() const { return row().lengthPercent; }
};

class UserFishLine : public UserGear<UserFishLineData, FishLineRow> {
public:
    UserFishLine();
    float length() const { return row().length; }
};
