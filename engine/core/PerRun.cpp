#include "engine/core/PerRun.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<std::function<void()>>& cleanUps()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void atRunEnd(std::function<void()> cleanUp)
{
    cleanUps().push_back(std::move(cleanUp));
}

void endRun()
{
    // A destructor may bring another per-run object to life; that one is then next.
    while (!cleanUps().empty()) {
        const auto cleanUp = std::move(cleanUps().back());
        cleanUps().pop_back();
        cleanUp();
    }
}

} // namespace engine::detail
