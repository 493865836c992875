/*
 * Draws codes by shuffling a pool of 62 symbols and keeping the first twelve; the list version
 * repeats the draw until it has enough.
 */
#include "klib/core/data/CouponGenerator.h"

#include <algorithm>
#include <random>

namespace KLib {

std::optional<std::string> CouponGenerator::generateCouponUUID()
{
    constexpr size_t CodeLength = 12;
    // Every letter can come twice, a digit once.
    std::string symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::shuffle(symbols.begin(), symbols.end(), std::random_device());
    // The pool holds a single zero, so on average one draw in 62 is turned down.
    if (symbols.front() == '0')
        return std::nullopt;
    return symbols.substr(0, CodeLength);
}

std::vector<std::string> CouponGenerator::generateCouponUUIDs(int count)
{
    std::vector<std::string> codes;
    // A rejected draw adds nothing and the loop tries again; a count of zero or less gives an
    // empty list.
    while (std::ssize(codes) < count)
        if (std::optional<std::string> code = generateCouponUUID())
            codes.push_back(std::move(*code));
    return codes;
}

} // namespace KLib
