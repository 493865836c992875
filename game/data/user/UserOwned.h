#pragma once

#include "game/data/user/UserBase.h"

/// Things that are bought once and of which one is in use. Boats and crews can both be used as one.
class UserOwned {
public:
    struct Entry {
        int price = 0;
        bool isAcquired = false;
    };

    int equipId() const { return m_equipId; }
    /// By row id, in table order.
    const OrderedMap<int, Entry>& entries() const { return m_entries; }
    bool isAcquired(int tableId) const;
    /// The gold covers one that the player lacks.
    bool canAcquires() const;
    virtual void acquire(int tableId) = 0;
    virtual void equip(int tableId) = 0;
    void resetData();

protected:
    ~UserOwned() = default;

    template <class Table>
    void fill();
    /// False for an id that is not in the table.
    bool markAcquired(int tableId);
    template <class Saved>
    void loadOwned(const std::vector<Saved>& acquired, int equipId);
    template <class Saved>
    void storeOwned(std::vector<Saved>& acquired, int& equipId) const;

    int m_equipId = 1;

private:
    OrderedMap<int, Entry> m_entries;
};

class UserBoat : public UserSaved<UserBoatData>, public UserOwned {
public:
    void acquire(int tableId) override;
    void equip(int tableId) override;

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;
};

class UserCrew : public UserSaved<UserCrewData>, public UserOwned {
public:
    void acquire(int tableId) override;
    void equip(int tableId) override;

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;
};
