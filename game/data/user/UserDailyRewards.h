#pragma once

#include "engine/system/DateTime.h"
#include "game/data/user/UserBase.h"

#include <set>

/// The daily gift: the player reserves it one day and collects it after the next daily reset.
class UserDailyReserve : public UserSaved<UserDailyReserveData> {
public:
    /// 0 or less once the chain has ended.
    int curTableId() const { return m_curTableId; }
    bool isGetReward() const { return m_isGetReward; }
    void setGetReward(bool taken);
    /// Empty while nothing is reserved.
    const std::string& reserveEndTime() const { return m_reserveEndTime; }
    void setReserveEndTime(std::string time);

    /// Also true while nothing is reserved.
    bool isReserveDone() const;
    /// Moves on to the next gift, which is ready at the next daily reset.
    void reserve();
    std::optional<DateTime> getNotifyTime() const;

private:
    void load(const Data& data) override;
    void store(Data& data) const override;

    int m_curTableId = 1;
    std::string m_reserveEndTime;
    bool m_isGetReward = false;
};

/// The seven-day login streak, which earns a better default bait for good.
class UserContinuousLoginBait : public UserSaved<UserContinuousLoginBaitData> {
public:
    int day() const { return m_day; }
    static constexpr int rewardDay() { return m_rewardDay; }
    bool isGetReward() const { return m_day >= m_rewardDay; }
    /// Whether the next day can be counted.
    bool isLoginDone() const;
    void doneLogin();

private:
    void load(const Data& data) override;
    void store(Data& data) const override;

    static constexpr int m_rewardDay = 7;
    int m_day = 0;
    std::string m_nextLoginTime;
};

/// Keeps the cool-down of the shop's free gold, which is a timed work, across runs.
class UserShopFreeGold : public UserSaved<UserShopFreeGoldData> {
public:
    /// Counts the time that the game spent paused.
    void syncScheduler();

private:
    void load(const Data& data) override;
    void store(Data& data) const override;
};

/// The coupon codes used in this run.
class UserCoupon : public UserBase {
public:
    bool isUsed(const std::string& coupon) const { return m_useCoupons.contains(coupon); }
    void useCoupon(std::string coupon) { m_useCoupons.insert(std::move(coupon)); }

private:
    std::set<std::string> m_useCoupons;
};
