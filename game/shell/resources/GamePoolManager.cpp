/*
 * Turns each entry of the described pool list into a pool, in list order, and hands a disposed
 * object back to the one manager.
 */
#include "game/shell/resources/GamePoolManager.h"

void GameBasePool::pushPool()
{
    GamePoolManager::instance().push(*this);
}

void GamePoolManager::Pool::describe(Fields& fields)
{
    fields("resPath", resPath);
    fields("initCount", initCount);
    fields("maxCount", maxCount);
    fields("isUi", isUi);
}

void GamePoolManager::initialize()
{
    for (const Pool& pool : m_gamePools)
        createPool(pool.resPath, pool.initCount, pool.maxCount, pool.isUi, false);
}
