#include "klib/core/math/ProbabilityHelper.h"

#include "klib/core/helper/SystemHelper.h"

namespace KLib {

bool ProbabilityHelper::isIn(float p)
{
    return Random::shared().range(0.f, 1.f) <= p;
}

int ProbabilityHelper::Selector::selectId()
{
    // Summed in the order of the walk, so that rounding cannot leave the draw beyond the last entry.
    SystemHelper::shuffle(m_datas);
    const float drawn = Random::shared().range(0.f, getTotalProbability());
    float sum = 0;
    for (const Data& data : m_datas) {
        sum += data.probability;
        if (drawn <= sum)
            return data.id;
    }
    return 0;
}

float ProbabilityHelper::Selector::getTotalProbability() const
{
    float total = 0;
    for (const Data& data : m_datas)
        total += data.probability;
    return total;
}

float MinMax::value() const
{
    return Random::shared().range(min, max);
}

} // namespace KLib
