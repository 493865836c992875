#pragma once

#include "engine/core/PerRun.h"
#include "klib/core/Prelude.h"

namespace KLib {

namespace detail {

/// The first component on an active object that `matches`.
Component* findActiveComponent(bool (*matches)(Component&));
[[noreturn]] void failSingletonCreation(const std::type_info& type);

} // namespace detail

/// A plain object that is made on first use and lasts as long as the application.
template <class T>
class NonMonoSingleton {
public:
    static T& instance() { return perRun<T>(); }
};

/// A component that registers itself when it is created and then survives scene switches; nothing makes one on
/// demand. `Base` lets a generic manager keep its code in an ordinary class.
template <class T, class Base = Component>
class SimpleMonoSingleton : public Base {
public:
    /// Null while there is none.
    static Ref<T> Instance() { return registered(); }

protected:
    /// A second copy lives on unregistered.
    void whenCreated() override
    {
        Base::whenCreated();
        T* const self = static_cast<T*>(this);
        if (registered() && registered().get() != self)
            return;
        registered() = self;
        this->object().keepAcrossScenes();
    }

    void whenDestroyed() override
    {
        Base::whenDestroyed();
        registered() = nullptr;
    }

    void whenAppQuits() override
    {
        Base::whenAppQuits();
        registered() = nullptr;
    }

    static Ref<T>& registered() { return perRun<Slot>().m_instance; }

private:
    struct Slot {
        Ref<T> m_instance;
    };
};

/// A manager that is a component: found in the scene or made on first use. Main thread only.
template <class T, class Base = Component>
class MonoSingleton : public SimpleMonoSingleton<T, Base> {
public:
    static T& instance()
    {
        Ref<T>& slot = MonoSingleton::registered();
        if (!slot)
            slot = static_cast<T*>(
                detail::findActiveComponent([](Component& other) { return dynamic_cast<T*>(&other) != nullptr; }));
        if (!slot)
            slot = Object::create(typeName(typeid(T))).template add<T>();
        if (!slot)
            detail::failSingletonCreation(typeid(T));
        return *slot;
    }
};

} // namespace KLib
