#pragma once

#include <cstdint>

/// Takes the price from the wallet. When that is short, it opens the not-enough-gold window and gives false.
bool trySpendGold(std::int64_t price);

/// Adds gold to the wallet and says so in a toast.
void grantGold(std::int64_t gold);
