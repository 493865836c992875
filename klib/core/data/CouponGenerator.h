#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KLib {

/// Makes unguessable codes of twelve capital letters and digits.
class CouponGenerator {
public:
    /// Nothing when the code would begin with a zero.
    static std::optional<std::string> generateCouponUUID();
    /// Exactly `count` codes; they are not compared with each other.
    static std::vector<std::string> generateCouponUUIDs(int count);
};

} // namespace KLib
