#pragma once

#include "game/data/user/UserBase.h"

/// What the player's gear adds up to, and the state of the bait on the hook.
class UserStatus : public UserSaved<UserStatusData> {
public:
    /// Derives everything but the bait's size anew, which also makes the bait whole again.
    void calculate();

    float power() const { return m_power; }
    float length() const { return m_length; }
    float reelSpeed() const { return m_reelSpeed; }
    float hangedReelSpeed() const { return m_hangedReelSpeed; }
    float boatSpeed() const { return m_boatSpeed; }
    float boatMove() const { return m_boatMove; }
    int maxCarry() const { return m_maxCarry; }

    int baitHp() const { return m_baitHp; }
    int curBaitHp() const { return m_curBaitHp; }
    /// A fish nibbles the bait.
    void setDamage();
    void resetBaitHp() { m_curBaitHp = m_baitHp; }

    eSizeType eBaitSize() const { return m_eBaitSize; }
    eSizeType eDefaultBaitSize() const { return m_eDefulatBaitSize; }
    /// Never below the default size.
    void setBaitSize(eSizeType size);
    void resetBaitSize();

    // For tools; they hold until the next calculate.
    void cheatPower(float power) { m_power = power; }
    void cheatLength(float length) { m_length = length; }

private:
    void load(const Data& data) override;
    void store(Data& data) const override;

    float m_power = 0;
    float m_length = 0;
    float m_reelSpeed = 0;
    float m_hangedReelSpeed = 0;
    int m_baitHp = 0;
    int m_curBaitHp = 0;
    float m_boatSpeed = 0;
    float m_boatMove = 0;
    int m_maxCarry = 0;
    eSizeType m_eBaitSize = eSizeType::None;
    eSizeType m_eDefulatBaitSize = eSizeType::None;
};
