#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

/// A piece of behaviour or looks on an Object. Override the hooks that you need; the engine logs what they throw and
/// goes on. Constructors and destructors should only set and free members: the hooks do the rest.
class Component : public Tracked {
public:
    Object& object() const { return *m_object; }

    /// Lists the fields that templates set and the handlers that they call. Call the base class's first.
    virtual void describe(Fields&) {}

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object.
    bool isLive() const { return m_live; }

    /// Runs the routine's first step now. It ends when the object is deactivated or destroyed, and does not start
    /// on an inactive object.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// Takes this component off its object, as Object::destroy does for a whole object.
    void removeFromObject();

protected:
    /// Inside instantiation, once all fields are bound and the object is placed; children before their parents,
    /// and on inactive objects too.
    virtual void whenCreated() {}
    virtual void whenEnabled() {}
    /// Once, before the first eachFrame.
    virtual void whenStarted() {}
    virtual void whenDisabled() {}
    /// Refs to the dying objects still work in here.
    virtual void whenDestroyed() {}
    virtual void whenAppPaused(bool /*paused*/) {}
    virtual void whenAppQuits() {}

private:
    friend class Object;
    friend class Stage;
    friend class Template;
    friend class RoutineRunner;

    enum Pass { Fixed, Frame, Late, PassCount };

    // Overriding one of these is what subscribes to it: the defaults sign the component off, so that the thousands
    // of components without per-frame work cost nothing.
    virtual void eachFixedStep() { m_wants[Fixed] = false; }
    virtual void eachFrame() { m_wants[Frame] = false; }
    virtual void eachLateFrame() { m_wants[Late] = false; }

    void create();
    void refreshLive();
    void finish();

    Object* m_object = nullptr;
    int m_routineCount = 0;
    bool m_wants[PassCount] = {true, true, true};
    bool m_listed[PassCount] = {};
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;
    bool m_finished = false;
};

namespace detail {
void registerComponent(std::string name, std::unique_ptr<Component> (*make)());
}

/// Makes a component class available to templates under `name`. Registering it again is harmless.
template <class T>
void registerComponent(std::string name)
{
    detail::registerComponent(std::move(name), [] { return std::unique_ptr<Component>(new T); });
}

/// A class's name as the source writes it, without its namespace.
std::string typeName(const std::type_info& type);

/// Resolves the names that a template's fields use, from the object that carries the field.
class Binder {
public:
    Binder(Object& owner, const Object& root) : m_owner(owner), m_root(root) {}

    /// "." is the owner. Otherwise the nearest match of Object::find, looking within the owner first and then at and
    /// within each of its ancestors in the template.
    Object& object(const Reader& path) const;
    /// Binds "handler", "handler(3)" or "Path:handler" to the nearest component, from the owner (or the object at
    /// that path) upwards, that lists a handler of that name.
    void bind(const Reader& call, Event& event) const;

private:
    Object* lookUp(std::string_view path) const;

    Object& m_owner;
    const Object& m_root;
};

template <>
struct Codec<Ref<Object>> {
    static void read(const Reader& in, Ref<Object>& ref) { ref = in.isNull() ? nullptr : &in.binder().object(in); }
};

/// A path to an object that carries a T.
template <class T>
struct Codec<Ref<T>> {
    static void read(const Reader& in, Ref<T>& ref)
    {
        ref = in.isNull() ? nullptr : in.binder().object(in).get<T>();
        if (!ref && !in.isNull())
            in.fail("\"" + in.string() + "\" has no " + typeName(typeid(T)));
    }
};

/// One call or a list of calls: see Binder::bind.
template <>
struct Codec<Event> {
    static void read(const Reader& in, Event& event);
};

} // namespace engine
