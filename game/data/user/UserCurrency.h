#pragma once

#include "game/data/user/UserBase.h"

/// The wallet.
class UserCurrency : public UserSaved<UserCurrencyData> {
public:
    std::int64_t gold() const { return m_gold; }
    bool canDecreaseGold(std::int64_t gold) const { return m_gold >= gold; }
    void increaseGold(std::int64_t gold);
    /// Does not check the balance: ask canDecreaseGold first.
    void decreaseGold(std::int64_t gold) { increaseGold(-gold); }

private:
    void setDefaults() override;
    void load(const Data& data) override { m_gold = data.gold; }
    void store(Data& data) const override { data.gold = m_gold; }

    std::int64_t m_gold = 0;
};
