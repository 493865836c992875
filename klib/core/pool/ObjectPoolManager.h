#pragma once

#include "klib/core/object/Singleton.h"
#include "klib/core/pool/ObjectPool.h"

namespace KLib {

/// Pools by name, which is the file name of the template. They survive scene switches, so a scene that keeps taken
/// objects under its own must dispose the manager before it goes.
class ObjectPoolManagerBase : public DisposableBehaviour {
public:
    virtual void initialize() {}
    /// Takes back every object that is out. The pools stay.
    void Dispose(bool disposing = true) override;

    /// Throws when there is a pool of that name already.
    void createPool(const std::string& resPath, int initCount, int maxCount = -1, bool isUi = false,
                    bool isAsync = false);
    bool existPool(std::string_view poolName) const { return findPool(poolName) != nullptr; }
    bool isAsyncLoading(std::string_view poolName) const;
    /// True also when there is no such pool.
    bool isMaxCount(std::string_view poolName) const;

    /// Null when there is no such pool.
    template <class C>
    Ref<C> pop(std::string_view poolName)
    {
        const Ref<ObjectPool> pool = findPool(poolName);
        return pool ? pool->pop<C>() : nullptr;
    }

    void push(const Ref<BasePool>& basePool);

protected:
    Ref<ObjectPool> findPool(std::string_view poolName) const;

private:
    virtual ObjectPool& addPoolTo(Object& holder) const = 0;

    OrderedMap<std::string, Ref<ObjectPool>> m_pools;
};

/// T is the manager itself, P the class of its pools.
template <class T, class P = ObjectPool>
class ObjectPoolManager : public MonoSingleton<T, ObjectPoolManagerBase> {
public:
    Ref<P> getPool(std::string_view poolName) const { return this->findPool(poolName).template as<P>(); }

private:
    ObjectPool& addPoolTo(Object& holder) const override { return holder.add<P>(); }
};

} // namespace KLib
