#pragma once

#include "engine/scene/Template.h"
#include "klib/core/UUID.h"
#include "klib/core/pool/BasePool.h"

namespace KLib {

/// Reusable copies of one template, named after its file. Idle ones wait inactive under the pool's object. The pool
/// grows on demand and never shrinks; it forgets objects that were destroyed elsewhere.
class ObjectPool : public DisposableBehaviour {
public:
    /// Whether the push of an idle object, which is always refused, is also logged.
    static bool isDebug();
    static void setDebug(bool isDebug);

    /// A negative `maxCount` means no limit.
    void initialize(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync);
    /// Takes back every object that is out, without running its own dispose step.
    void Dispose(bool disposing = true) override;

    /// Activates the object pushed last, where it is. Null while loading and when the pool is exhausted.
    template <class T>
    Ref<T> pop()
    {
        const Ref<BasePool> taken = popObject();
        return taken ? taken->object().get<T>() : nullptr;
    }

    void push(Ref<BasePool> basePool);

    /// The objects that are out, in the order in which they were taken.
    std::vector<Ref<BasePool>> getPopsList() const;
    bool isMaxCount() const;
    bool isAsyncLoading() const { return m_isAsyncLoading; }

protected:
    /// How many objects are added when none is idle.
    virtual int reallocatedPoolCount() const { return 2; }

private:
    Ref<BasePool> popObject();
    void loadResource(const std::string& resPath);
    Routine coInstantiatePoolAsync(std::string resPath, int initCount);
    void instantiatePool(int count);
    void reallocatePool() { instantiatePool(reallocatedPoolCount()); }
    bool checkExistInstance(const Ref<BasePool>& basePool) const { return basePool->m_isIdle; }
    void makeIdle(const Ref<BasePool>& basePool);
    void dropDestroyed();

    Template m_object;
    /// The idle objects, as a stack.
    std::vector<Ref<BasePool>> m_instance;
    std::vector<Ref<BasePool>> m_pops;
    /// Objects destroyed while out are forgotten once the list has doubled since the last time, so that taking and
    /// giving back thousands costs in proportion to their number.
    size_t m_popsAfterDrop = 0;
    UUID m_uuid;
    std::string m_poolName;
    int m_maxCount = -1;
    bool m_isUi = false;
    bool m_isAsyncLoading = false;
};

} // namespace KLib
