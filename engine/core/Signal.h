#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// An event with removable listeners. Each listener has an owner and is dropped when that owner is destroyed.
/// Listeners may connect, disconnect and destroy the signal while it is emitted; what one throws is logged.
template <class... Args>
class Signal {
public:
    void connect(Ref<Tracked> owner, std::function<void(Args...)> listener)
    {
        std::erase_if(m_listeners, [](const auto& entry) { return !entry->owner; });
        m_listeners.push_back(std::make_shared<Entry>(Entry{std::move(owner), std::move(listener)}));
    }

    /// Removes every listener of `owner`.
    void disconnect(const Ref<Tracked>& owner)
    {
        for (const auto& entry : m_listeners)
            if (entry->owner == owner)
                entry->owner = nullptr;
    }

    void clear()
    {
        for (const auto& entry : std::exchange(m_listeners, {}))
            entry->owner = nullptr;
    }

    bool hasListeners() const
    {
        for (const auto& entry : m_listeners)
            if (entry->owner)
                return true;
        return false;
    }

    void emit(Args... args) const
    {
        for (const auto& entry : std::vector(m_listeners))
            if (entry->owner)
                log::guarded([&] { entry->listener(args...); });
    }

private:
    struct Entry {
        Ref<Tracked> owner;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Entry>> m_listeners;
};

/// A signal without arguments. As a field, a template can bind it to handlers by name.
using Event = Signal<>;

/// Calls a callback that may be empty. It runs on a copy, so the callback may replace or clear the original.
template <class... Params, class... Args>
void invokeIfSet(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

} // namespace engine
