/*
 * Creates pools under its own object, keyed by the file name of their template, and passes pushes
 * and status questions on to the pool of that name.
 */
#include "klib/core/pool/ObjectPoolManager.h"

#include "klib/core/Console.h"
#include "klib/core/helper/FileHelper.h"

namespace KLib {

void ObjectPoolManagerBase::Dispose(bool disposing)
{
    if (!disposing)
        return;
    for (const Ref<ObjectPool>& pool : m_pools.values())
        pool->Dispose();
}

void ObjectPoolManagerBase::createPool(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync)
{
    // Adding comes first because it throws on a name in use, before a scene object is created.
    // Templates of the same file name in different folders clash here.
    Ref<ObjectPool>& slot = m_pools.add(FileHelper::getFileName(resPath), nullptr);
    slot = addPoolTo(Object::create(resPath, object()));
    slot->initialize(resPath, initCount, maxCount, isUi, isAsync);
}

bool ObjectPoolManagerBase::isAsyncLoading(std::string_view poolName) const
{
    const Ref<ObjectPool> pool = findPool(poolName);
    return pool && pool->isAsyncLoading();
}

bool ObjectPoolManagerBase::isMaxCount(std::string_view poolName) const
{
    const Ref<ObjectPool> pool = findPool(poolName);
    return !pool || pool->isMaxCount();
}

void ObjectPoolManagerBase::push(const Ref<BasePool>& basePool)
{
    if (!Console::assertThat(basePool, "basePool is null"))
        return;
    // An object whose pool is not found stays as it is, without a log.
    if (const Ref<ObjectPool> pool = findPool(basePool->poolName()))
        pool->push(basePool);
}

Ref<ObjectPool> ObjectPoolManagerBase::findPool(std::string_view poolName) const
{
    for (const auto& [name, pool] : m_pools)
        if (name == poolName)
            return pool;
    return nullptr;
}

} // namespace KLib
