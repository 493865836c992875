#pragma once

#include "game/data/user/User.h"
#include "game/shell/messages/Messages.h"

/// The option items of which every cast spends one. A bait is only spent once a fish has been at it.
inline constexpr eAbilityType PerCastAbilities[] = {eAbilityType::BaitGuard, eAbilityType::HideBait, eAbilityType::Fish,
                                                    eAbilityType::Sinker};

/// Brings the hook into line with the item that is equipped for an ability, or with there being none.
inline void refreshHookEffect(eAbilityType ability)
{
    post<MsgSetActiveHookEffect>(ability, User::instance().userOptionItem().isEquip(ability));
}
