#pragma once

#include <functional>

namespace engine {

namespace detail {
void atRunEnd(std::function<void()> cleanUp);
/// Destroys every per-run object, the youngest first.
void endRun();
} // namespace detail

/// The one T of the running application: made on first use and destroyed with the application. Use it in place of
/// a mutable static, so that tests and tools can quit the game and start it again within one process.
template <class T>
T& perRun()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::atRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
