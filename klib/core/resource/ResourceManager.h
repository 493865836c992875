#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "klib/core/Console.h"
#include "klib/core/object/Singleton.h"
#include "klib/core/resource/AsyncOperation.h"

#include <any>
#include <map>

namespace KLib {

/// Assets by resource path, loaded once and kept. R is Template, AudioClip, Font or Sprite; what is missing is logged
/// and comes back empty, and so, without a word, does what is cached as another type.
class ResourceManagerBase : public Component {
public:
    template <class R>
    R load(const std::string& resPath)
    {
        if (const auto cached = m_res.find(resPath); cached != m_res.end()) {
            const R* const asset = std::any_cast<R>(&cached->second);
            return asset ? *asset : R();
        }
        const R asset = loadObject<R>(resPath);
        if (asset)
            m_res.emplace(resPath, asset);
        else
            Console::error("Failed loadObject(), {0} is not found", resPath);
        return asset;
    }

    /// Calls back at once when the path is cached, otherwise in the next frame.
    template <class R>
    void loadAsync(const std::string& resPath, std::function<void(R)> callback)
    {
        const auto deliver = [self = Ref(*this), resPath, callback] {
            invokeIfSet(callback, self->template load<R>(resPath));
        };
        if (m_res.contains(resPath))
            deliver();
        else
            AsyncOperation{deliver};
    }

    /// The component C of a new copy of the template, at the top of the scene.
    template <class C>
    Ref<C> instantate(const std::string& resPath)
    {
        return copyOf<C>(load<Template>(resPath));
    }

    template <class C>
    void instantateAsync(const std::string& resPath, std::function<void(Ref<C>)> callback)
    {
        if (Console::assertThat(callback, "callback is null"))
            loadAsync<Template>(resPath, [callback](Template source) { callback(copyOf<C>(source)); });
    }

    Sprite getSpriteInAtlas(std::string_view spriteName) const { return Sprite::find(spriteName); }
    /// From an atlas by the path's file name, or else from the picture at the path.
    Sprite getSprite(const std::string& resPath);

private:
    template <class R>
    static R loadObject(const std::string& resPath)
    {
        if constexpr (std::same_as<R, Sprite>)
            return loadPicture(resPath);
        else
            return R::load(resPath);
    }

    template <class C>
    static Ref<C> copyOf(const Template& source)
    {
        return source ? source.instantiate<C>() : nullptr;
    }

    static Sprite loadPicture(const std::string& resPath);

    std::map<std::string, std::any> m_res;
};

template <class T>
class ResourceManager : public MonoSingleton<T, ResourceManagerBase> {
};

} // namespace KLib
