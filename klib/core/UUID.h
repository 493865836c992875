#pragma once

namespace KLib {

/// Hands out the ids 1, 2, 3 ...
class UUID {
public:
    void initialize() { m_uuid = 0; }
    int make() { return ++m_uuid; }

private:
    int m_uuid = 0;
};

} // namespace KLib
