#pragma once

#include "game/data/save/UserDataSerializer.h"

#include <deque>

/// One area of the player's state. Every change ends in `saveData`; none takes gold, which is the seller's business.
class UserBase {
public:
    UserBase() = default;
    UserBase(const UserBase&) = delete;
    virtual ~UserBase() = default;

    bool isInitialized() const { return m_isInitialized; }

    /// Builds a new player's state from the tables.
    void initialize()
    {
        m_isInitialized = true;
        setDefaults();
    }

    /// Takes this component's record from `records`.
    virtual void deserialize(const UserDataSerializer& /*records*/) {}
    virtual void saveData() {}

private:
    virtual void setDefaults() {}

    bool m_isInitialized = false;
};

/// A component that is kept in the record of the holder class T. It neither loads nor saves until it is initialised.
template <class T>
class UserSaved : public UserBase {
public:
    using Data = typename T::Data;

    /// Replaces the state by the record's.
    void setData(const Data* data)
    {
        if (!isInitialized())
            return;
        if (data)
            load(*data);
        else
            loadNothing();
    }

    void deserialize(const UserDataSerializer& records) final { setData(records.getData<T>().get()); }

    void saveData() final
    {
        if (!isInitialized())
            return;
        const auto data = std::make_shared<Data>();
        store(*data);
        UserDataSerializer().setData<T>(data);
    }

private:
    virtual void load(const Data& data) = 0;
    virtual void loadNothing() {}
    virtual void store(Data& data) const = 0;
};

/// Hands out the ids 1 to N; one that is given back goes to the end of the queue.
class UidPool {
public:
    void fill(int count)
    {
        m_free.clear();
        for (int uid = 1; uid <= count; ++uid)
            m_free.push_back(uid);
    }

    /// 0 when none is left.
    int take()
    {
        if (m_free.empty())
            return 0;
        const int uid = m_free.front();
        m_free.pop_front();
        return uid;
    }

    void giveBack(int uid) { m_free.push_back(uid); }

private:
    std::deque<int> m_free;
};
