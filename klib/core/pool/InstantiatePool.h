#pragma once

#include "engine/scene/Template.h"
#include "klib/core/Console.h"
#include "klib/core/Prelude.h"

#include <deque>

namespace KLib {

/// A queue of reusable siblings of one object in the scene, each handed out in that object's place.
template <class T>
class InstantiatePool {
public:
    /// `t` is the first to be handed out; `poolCount` more are made from `source`, the template that it is a copy of.
    void initialize(Ref<T> t, Template source, int poolCount)
    {
        Console::assertThat(t, "t is null");
        Console::assertThat(poolCount > 0, "Invalid count {0}", poolCount);
        const Object& original = t->object();
        m_source = std::move(source);
        m_parent = original.parent();
        m_name = original.name();
        m_originalLocalPosition = original.localPosition();
        m_originalLocalScale = original.localScale();
        m_originalLocalRot = original.localRotation();
        push(t);
        instantiate(poolCount);
    }

    Ref<T> pop()
    {
        if (m_queues.empty()) {
            instantiate(m_reinstantiateCount);
            Console::warning("reinstantiate {0}, total count {1}", m_name, m_instatiatedCount);
        }
        Ref<T> t;
        if (!m_queues.empty()) {
            t = m_queues.front();
            m_queues.pop_front();
        }
        if (t)
            t->object().setActive(true);
        else
            Console::error("failed pop {0}", m_name);
        return t;
    }

    void push(Ref<T> t)
    {
        if (!Console::assertThat(t, "t is null") || std::ranges::count(m_queues, t) > 0)
            return;
        m_queues.push_back(t);
        Object& idle = t->object();
        idle.setActive(false);
        idle.setLocalPosition(m_originalLocalPosition);
        idle.setLocalScale(m_originalLocalScale);
        idle.setLocalRotation(m_originalLocalRot);
    }

private:
    static constexpr int m_reinstantiateCount = 2;

    void instantiate(int poolCount)
    {
        for (int i = 0; i < poolCount; ++i, ++m_instatiatedCount)
            push(m_source.instantiate<T>(m_parent));
    }

    std::deque<Ref<T>> m_queues;
    Template m_source;
    Ref<Object> m_parent;
    std::string m_name;
    int m_instatiatedCount = 0;
    Vec3 m_originalLocalPosition{0};
    Vec2 m_originalLocalScale{0};
    float m_originalLocalRot = 0;
};

} // namespace KLib
