#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/shell/resources/ResourceIds.h"
#include "klib/core/object/Singleton.h"

#include <any>
#include <map>

/// Names an asset: by its resource path, or by a row of the resource table.
struct ResourceKey {
    ResourceKey(std::string resPath) : path(std::move(resPath)) {}
    ResourceKey(const char* resPath) : path(resPath) {}
    ResourceKey(int resourceId);
    ResourceKey(eResource resourceId) : ResourceKey(static_cast<int>(resourceId)) {}

    std::string path;
};

/// Loads assets and keeps them. One that is missing is logged, and comes back empty or null.
class ResourceManager : public KLib::MonoSingleton<ResourceManager> {
public:
    /// T is Template, AudioClip or Font.
    template <class T>
    T getResource(const ResourceKey& key)
    {
        if (const auto cached = m_resources.find(key.path); cached != m_resources.end()) {
            const T* typed = std::any_cast<T>(&cached->second);
            return typed ? *typed : T();
        }
        T loaded = T::load(key.path);
        if (loaded)
            m_resources[key.path] = loaded;
        else
            logNotFound(key.path);
        return loaded;
    }

    /// A copy of a template, as its component T or as the Object itself.
    template <class T = Object>
    Ref<T> instantiate(const ResourceKey& key, const Ref<Object>& parent = nullptr)
    {
        const Template source = getResource<Template>(key);
        if constexpr (std::same_as<T, Object>)
            return source ? source.instantiate(parent) : nullptr;
        else
            return source ? source.instantiate<T>(parent) : nullptr;
    }

    /// The sprite named by the last element of the path.
    Sprite getSprite(std::string_view resPath) const;
    void Dispose() { m_resources.clear(); }

private:
    static void logNotFound(std::string_view path);

    std::map<std::string, std::any> m_resources;
};
