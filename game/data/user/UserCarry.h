#pragma once

#include "game/data/user/UserBase.h"

/// The fish in the boat's hold. It refuses none: callers compare `count` with UserStatus::maxCarry.
class UserCarry : public UserSaved<UserCarryData> {
public:
    struct Carry {
        int fishTableId = 0;
    };
    /// One particular fish, told apart from others of its kind by identity.
    using CarryItem = std::shared_ptr<const Carry>;

    int count() const { return static_cast<int>(m_carries.size()); }
    /// In catch order.
    const std::vector<CarryItem>& carries() const { return m_carries; }
    int getPrice() const;

    void addFish(int tableId);
    /// All at once, saved once. Ids without a row are passed over.
    void addFish(const std::vector<int>& tableIds);
    void removeFish(CarryItem item);
    /// Empties the hold; the seller credits the gold.
    void sellFish();

private:
    void load(const Data& data) override;
    void store(Data& data) const override;

    std::vector<CarryItem> m_carries;
};
