/*
 * Adds up the equipped gear and the common table values into plain fields that are read through
 * getters. The fields do not follow the gear by themselves, so calculate must run after a change
 * of gear. Only the default bait size is saved; the rest is derived again.
 */
#include "game/data/user/UserStatus.h"

#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/sound/SoundManager.h"

void UserStatus::calculate()
{
    auto& tables = GameTableManager::instance();
    auto& user = User::instance();

    m_reelSpeed = tables.getCommonFloatValue(eCommon::ReelSpeed);
    m_hangedReelSpeed = tables.getCommonFloatValue(eCommon::HangedReelSpeed);
    const float line = user.userFishLine().length();
    // lengthPercent is a fraction: a line of 20 with 0.5 gives 30.
    m_length = line + line * user.userReel().lengthPercent();
    m_power = user.userRod().power();
    m_curBaitHp = m_baitHp = tables.getCommonIntValue(eCommon::BaitHp);

    const BoatRow& boat = rowOf<BoatRow>(user.userBoat().equipId());
    m_boatSpeed = boat.speed;
    m_boatMove = boat.move;
    m_maxCarry = boat.carry;

    m_eDefulatBaitSize = user.userContinuousLoginBait().isGetReward() ? eSizeType::Small : eSizeType::None;
}

void UserStatus::setDamage()
{
    // Health stops at 0. The bite that takes the last point still plays the sound but shows no
    // number.
    m_curBaitHp = std::max(m_curBaitHp - 1, 0);
    playSE(eResource::SeBite);
    if (m_curBaitHp > 0)
        post<MsgUIPopTriggerTextEffect>(eTriggerText::Damage, toText(m_curBaitHp));
}

void UserStatus::setBaitSize(eSizeType size)
{
    // This relies on the sizes being declared from small to large.
    m_eBaitSize = std::max(size, m_eDefulatBaitSize);
    post<MsgRefreshBaitColor>(m_eBaitSize);
}

void UserStatus::resetBaitSize()
{
    setBaitSize(m_eDefulatBaitSize);
    Console::trace("{0}", m_eBaitSize);
}

void UserStatus::load(const Data& data)
{
    const auto size = static_cast<eSizeType>(data.defulatBaitSize);
    // A saved number outside the enum's range, such as -1, becomes None.
    const bool isKnown = size >= eSizeType::None && size <= eSizeType::BigHuge;
    m_eBaitSize = m_eDefulatBaitSize = isKnown ? size : eSizeType::None;
}

void UserStatus::store(Data& data) const
{
    data.defulatBaitSize = static_cast<int>(m_eDefulatBaitSize);
}
