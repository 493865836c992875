/*
 * Finds an existing component for MonoSingleton::instance() by walking the current stage from its
 * roots and passing over inactive objects, and throws std::runtime_error when neither the search
 * nor creation gave one.
 */
#include "klib/core/object/Singleton.h"

#include "engine/scene/Stage.h"

namespace KLib {

Component* detail::findActiveComponent(bool (*matches)(Component&))
{
    for (const auto& root : Stage::current().roots())
        for (const Ref<Component>& component : root->getAllInChildren<Component>())
            if (component && component->object().isActive() && matches(*component))
                return component.get();
    return nullptr;
}

void detail::failSingletonCreation(const std::type_info& type)
{
    throw std::runtime_error("MonoSingleton: Problem during the creation of " + typeName(type));
}

} // namespace KLib
