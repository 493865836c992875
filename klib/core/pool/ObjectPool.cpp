/*
 * Keeps copies of a template in two lists, the idle ones and those that are out. Taking one pops
 * the idle stack, which is refilled first if empty; pushing one moves it back and parks it under
 * the pool. initialize must run first, since it loads the template. Objects destroyed elsewhere
 * leave dead references in both lists, which are left out of the count and swept now and then.
 */
#include "klib/core/pool/ObjectPool.h"

#include "engine/core/PerRun.h"
#include "klib/core/Console.h"
#include "klib/core/helper/FileHelper.h"

#include <ranges>

namespace KLib {

namespace {

struct PoolSettings {
    bool isDebug = false;
};

bool isDestroyed(const Ref<BasePool>& basePool)
{
    return !basePool;
}

} // namespace

bool ObjectPool::isDebug()
{
    return perRun<PoolSettings>().isDebug;
}

void ObjectPool::setDebug(bool isDebug)
{
    perRun<PoolSettings>().isDebug = isDebug;
}

void ObjectPool::initialize(const std::string& resPath, int initCount, int maxCount, bool isUi, bool isAsync)
{
    Console::assertThat(!resPath.empty());
    Console::assertThat(initCount >= 0, "initCount {0}", initCount);
    m_poolName = FileHelper::getFileName(resPath);
    m_maxCount = maxCount;
    m_isUi = isUi;

    if (isAsync) {
        startRoutine(coInstantiatePoolAsync(resPath, initCount));
    } else {
        loadResource(resPath);
        instantiatePool(initCount);
    }
}

void ObjectPool::Dispose(bool disposing)
{
    if (!disposing)
        return;
    // getPopsList returns a copy, which the loop needs because push erases from m_pops. An entry
    // may be idle by its turn, if deactivating an earlier one ran a hook that pushed it.
    for (const Ref<BasePool>& basePool : getPopsList())
        if (basePool && !checkExistInstance(basePool))
            push(basePool);
    // Destroyed objects were skipped above and would otherwise still be counted by the check
    // below.
    dropDestroyed();
    Console::assertThat(m_pops.empty(), "count is {0}", m_pops.size());
}

void ObjectPool::push(Ref<BasePool> basePool)
{
    if (!Console::assertThat(basePool, "basePool is null"))
        return;
    if (checkExistInstance(basePool)) {
        if (isDebug())
            Console::error("Failed push, exist instance pool uuid {0}", basePool->poolUuid());
        return;
    }

    // The books come first: deactivating runs hooks, and one of those may push again. Searched from the end, where
    // the newest are: a list that gives back its items from the last one then takes no longer than its length.
    if (const auto out = std::ranges::find(m_pops | std::views::reverse, basePool); out != m_pops.rend())
        m_pops.erase(std::next(out).base());
    makeIdle(basePool);
}

void ObjectPool::makeIdle(const Ref<BasePool>& basePool)
{
    basePool->m_isIdle = true;
    m_instance.push_back(basePool);

    Object& idle = basePool->object();
    idle.setParent(object(), m_isUi ? Object::Keep::Local : Object::Keep::World);
    idle.setLocalPosition(Vec3(0));
    idle.setLocalScale(Vec2(1));
    idle.setActive(false);
}

std::vector<Ref<BasePool>> ObjectPool::getPopsList() const
{
    std::vector<Ref<BasePool>> pops = m_pops;
    std::erase_if(pops, isDestroyed);
    return pops;
}

bool ObjectPool::isMaxCount() const
{
    const auto living = [](const auto& list) { return std::ssize(list) - std::ranges::count_if(list, isDestroyed); };
    // Destroyed objects free their places: with a limit of 5, three idle and two out, one of them
    // destroyed, leave room for one more.
    return m_maxCount >= 0 && living(m_instance) + living(m_pops) >= m_maxCount;
}

Ref<BasePool> ObjectPool::popObject()
{
    if (m_isAsyncLoading) {
        Console::warning("failed pop, isAsyncLoading");
        return nullptr;
    }
    // If 100 entries were left after the last sweep, the next one comes at 200.
    if (m_pops.size() >= 2 * m_popsAfterDrop)
        dropDestroyed();
    // Clears just the top of the stack; dead entries further down wait until they surface or a
    // sweep removes them.
    while (!m_instance.empty() && isDestroyed(m_instance.back()))
        m_instance.pop_back();
    if (m_instance.empty())
        reallocatePool();
    if (m_instance.empty())
        return nullptr;

    const Ref<BasePool> taken = m_instance.back();
    m_instance.pop_back();
    taken->m_isIdle = false;
    // Listed before activation, so that a push made during it finds the object among those out.
    m_pops.push_back(taken);
    taken->object().setActive(true);
    return taken;
}

void ObjectPool::loadResource(const std::string& resPath)
{
    m_object = Template::load(resPath);
    Console::assertThat(m_object, "Failed load resource {0}", resPath);
}

// Takes resPath by value because the routine goes on in a later frame, when the caller's string
// may be gone.
Routine ObjectPool::coInstantiatePoolAsync(std::string resPath, int initCount)
{
    m_isAsyncLoading = true;
    co_await nextFrame();
    m_isAsyncLoading = false;
    m_object = Template::load(resPath);
    instantiatePool(initCount);
}

void ObjectPool::instantiatePool(int count)
{
    if (!m_object) {
        Console::warning("failed instantiatePool, m_object is null");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Checked before each copy: with a limit of 5 and 4 living, a request for 2 adds one, then
        // warns and stops.
        if (isMaxCount()) {
            Console::warning("pool is maxcount, pool name {0}, max count {1}", m_poolName, m_maxCount);
            return;
        }
        const Ref<Object> copy = m_object.instantiate(object());
        const Ref<BasePool> basePool = copy->get<BasePool>();
        if (!Console::assertThat(basePool, "{0} has no BasePool", m_object.path())) {
            copy->destroy();
            return;
        }
        // The manager's push later finds the right pool by this name.
        basePool->initializePool(m_uuid.make(), m_poolName);
        makeIdle(basePool);
    }
}

void ObjectPool::dropDestroyed()
{
    std::erase_if(m_instance, isDestroyed);
    std::erase_if(m_pops, isDestroyed);
    m_popsAfterDrop = m_pops.size();
}

} // namespace KLib
