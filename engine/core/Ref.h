#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>

namespace engine {

namespace detail {

/// What a target and its handles share. Main thread only, so the count is a plain int.
struct Life {
    int owners = 1;
    bool alive = true;
};

inline void release(Life* life)
{
    if (life && --life->owners == 0)
        delete life;
}

/// `where` is the compiler's name of the operator, `ref` the handle that was used.
[[noreturn]] void throwNullRef(const char* where, const void* ref);

/// Names the field that a handle at this address is, such as "Bubbles.text of Hud/Bubble", or gives "". The stage
/// sets it, so that a component's unmapped reference names itself.
inline std::string (*nameOfHandle)(const void* address) = nullptr;

} // namespace detail

/// Base of whatever a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked()
    {
        expireRefs();
        detail::release(m_life);
    }

    bool isAlive() const { return m_life->alive; }

protected:
    void expireRefs() { m_life->alive = false; }

private:
    template <class>
    friend class Ref;

    detail::Life* m_life = new detail::Life;
};

/// A weak handle. It reads as null once its target is destroyed, and throws when it is used while null, so holding
/// one is always safe. T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->m_life : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.m_target, other.m_life) {}
    Ref(Ref&& other) noexcept : m_target(other.m_target), m_life(std::exchange(other.m_life, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get(), other.m_life)
    {
    }
    ~Ref() { detail::release(m_life); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_target, other.m_target);
        std::swap(m_life, other.m_life);
        return *this;
    }

    T* get() const { return m_life && m_life->alive ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_life || !m_life->alive)
            detail::throwNullRef(__PRETTY_FUNCTION__, this);
        return m_target;
    }

    /// The target as a U, or null when it is none.
    template <class U>
    Ref<U> as() const
    {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Ref;

    Ref(T* target, detail::Life* life) : m_target(target), m_life(life)
    {
        if (m_life)
            ++m_life->owners;
    }

    T* m_target = nullptr;
    detail::Life* m_life = nullptr;
};

} // namespace engine
