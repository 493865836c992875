/*
 * Takes an effect from its pool, attaches it to the carrier if there is one, and places it.
 */
#include "game/world/effects/WorldEffects.h"

#include "game/shell/resources/GamePoolManager.h"

Ref<Object> popWorldEffect(std::string_view pool, Vec2 position, const Ref<Object>& carrier)
{
    const Ref<GameBasePool> effect = GamePoolManager::instance().pop<GameBasePool>(pool);
    if (!effect)
        return nullptr;

    Object& object = effect->object();
    if (carrier)
        object.setParent(carrier);
    // Set after the parent, so that the point and the zero rotation hold whatever the carrier's
    // own are.
    object.setPosition(Vec3(position, 0));
    object.setRotation(0);
    return object;
}
