#pragma once

#include "game/Prelude.h"

class UserGearLevel;

/// Also known as UIUpgradeLayoutGroupItem::eUpgradeType.
enum class eUpgradeType { Rod, FishLine, Reel };

UserGearLevel& gearOf(eUpgradeType type);

/// The level as the gear's pill shows it, in the player's language.
std::string levelText(int level);

/// Buys the next level, and says whether it did. A player who is short of gold is told so.
bool upgradeForGold(eUpgradeType type);

/// Shows an ad, and grants the next level if it is watched to its end. That needs no window: `upgraded` follows only
/// while `view` is still there.
void upgradeForAd(eUpgradeType type, Ref<Component> view, Action upgraded);
