#pragma once

#include "klib/core/object/DisposableBehaviour.h"

namespace KLib {

/// The component that every pooled object carries. Disposing it gives it back: an override of `Dispose` cleans up
/// first and calls this one last.
class BasePool : public DisposableBehaviour {
public:
    /// Called once, by the pool that makes the object.
    virtual void initializePool(int uuid, const std::string& poolName)
    {
        m_poolUuid = uuid;
        m_poolName = poolName;
    }

    void Dispose(bool disposing = true) override
    {
        if (disposing)
            pushPool();
    }

    /// Returns the object to its pool.
    virtual void pushPool() = 0;

    const std::string& poolName() const { return m_poolName; }
    /// Unique within its pool.
    int poolUuid() const { return m_poolUuid; }

private:
    friend class ObjectPool;

    std::string m_poolName;
    int m_poolUuid = 0;
    /// Waiting in its pool, rather than out or not yet pooled.
    bool m_isIdle = false;
};

} // namespace KLib
