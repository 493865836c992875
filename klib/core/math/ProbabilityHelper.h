#pragma once

#include <vector>

namespace KLib {

namespace ProbabilityHelper {

/// True with the chance `p`.
bool isIn(float p);

/// Picks an id by weight.
class Selector {
public:
    void clear() { m_datas.clear(); }
    void add(int id, float probability) { m_datas.push_back({id, probability}); }
    /// 0 when there are no entries.
    int selectId();

private:
    struct Data {
        int id;
        float probability;
    };

    float getTotalProbability() const;

    std::vector<Data> m_datas;
};

} // namespace ProbabilityHelper

struct MinMax {
    /// A random value, both ends included.
    float value() const;

    float min = 0, max = 0;
};

} // namespace KLib
