#pragma once

#include "game/data/user/UserBase.h"

/// The wallet.
class UserCurrency : public UserSaved<UserCurrencyData> {
public:
    std::int64_t gold() const { return m_gold; }
    bool canDecreaseGold(std::int64_t gold) const { return m_gold >= gold; }
    /// Whether the wallet holds that much more without reaching past the largest amount, where gains stop.
    bool canIncreaseGold(std::int64_t gold) const
    {
        return m_gold < 0 || gold <= std::numeric_limits<std::int64_t>::max() - m_gold;
    }
    void increaseGold(std::int64_t gold);
    /// Does not check the balance: ask canDecreaseGold first. Both stop at the smallest and largest amounts.
    void decreaseGold(std::int64_t gold);

private:
    void changeGold(std::int64_t after);
    void setDefaults() override;
    void load(const Data& data) override { m_gold = data.gold; }
    void store(Data& data) const override { data.gold = m_gold; }

    std::int64_t m_gold = 0;
};
