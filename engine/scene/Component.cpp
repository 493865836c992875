/*
 * Takes components through creation, going live, going off and ending, and turns names in
 * templates into objects and event handlers. Other code sets a flag and calls refreshLive, which
 * compares the flags with m_live and runs the enable or disable hook only on a change. Name lookup
 * starts at the owner and climbs parent by parent up to the template's root.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Stage.h"
#include "engine/system/Format.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

class HandlerFinder final : public Fields {
public:
    explicit HandlerFinder(std::string_view name) : m_name(name) {}

    // The last one listed wins, so a subclass can replace a handler of its base.
    void handler(std::string_view name, std::function<void(int)> action) override
    {
        if (name == m_name)
            found = std::move(action);
    }

    std::function<void(int)> found;

private:
    void visit(const Field&) override {}

    std::string_view m_name;
};

} // namespace

void Component::setEnabled(bool enabled)
{
    m_enabled = enabled;
    refreshLive();
}

RoutineHandle Component::startRoutine(Routine routine)
{
    return RoutineRunner::current().start(*this, std::move(routine));
}

void Component::stopAllRoutines()
{
    // The count spares components without routines a walk through the runner's whole list.
    if (m_routineCount > 0)
        RoutineRunner::current().stopAll(*this);
}

void Component::removeFromObject()
{
    if (m_finished)
        return;
    // The last hooks may still use Refs to this component, so those expire only afterwards.
    finish();
    expireRefs();
    // A dying object is walking its components, and takes this one along anyway.
    if (m_object->m_dying)
        return;
    auto& components = m_object->m_components;
    const auto place = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    // Parked rather than deleted, because this method may have been called from one of the
    // component's own.
    Stage::current().m_destroyed.push_back(std::move(*place));
    components.erase(place);
}

void Component::create()
{
    if (m_created || m_finished)
        return;
    m_created = true;
    log::guarded([this] { whenCreated(); });
}

void Component::refreshLive()
{
    const bool live = m_created && !m_finished && m_enabled && m_object->m_active;
    if (live == m_live)
        return;
    // Set before the hook: if whenEnabled calls setEnabled(false), the nested call finds true here
    // and runs whenDisabled at once.
    m_live = live;
    if (live)
        Stage::current().enlist(*this);
    log::guarded([this, live] { live ? whenEnabled() : whenDisabled(); });
}

void Component::finish()
{
    if (m_finished)
        return;
    // Set first, so that a hook calling back in returns early and refreshLive finds the component
    // not live. whenDisabled thus runs before whenDestroyed.
    m_finished = true;
    stopAllRoutines();
    refreshLive();
    if (m_created)
        log::guarded([this] { whenDestroyed(); });
}

std::string typeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' skips scopes inside template arguments:
    // "engine::Foo<engine::Bar>" gives "Foo<engine::Bar>". Without a '<' the whole name is
    // searched.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Object* Binder::lookUp(std::string_view path) const
{
    if (path == ".")
        return &m_owner;
    const std::string_view first = path.substr(0, path.find('/'));
    // For "A/B", each scope is searched for an A with a B below it; then, if the scope itself is
    // called A, for a B within it. The owner must lie within the root, which ends the climb.
    for (Object* scope = &m_owner;; scope = scope->parent().get()) {
        if (const Ref<Object> found = scope->find(path))
            return found.get();
        if (scope->name() == first) {
            if (Object* found = first == path ? scope : scope->find(path.substr(first.size() + 1)).get())
                return found;
        }
        if (scope == &m_root)
            return nullptr;
    }
}

Object& Binder::object(const Reader& path) const
{
    Object* found = lookUp(path.string());
    if (!found)
        path.fail("no object \"" + path.string() + '"');
    return *found;
}

void Binder::bind(const Reader& call, Event& event) const
{
    std::string_view name = call.string();
    Object* scope = &m_owner;
    if (const size_t colon = name.find(':'); colon != name.npos) {
        scope = lookUp(name.substr(0, colon));
        name.remove_prefix(colon + 1);
    }
    std::optional<int> argument = 0;
    // "open(3)" leaves the name "open" and the argument 3; plain "open" keeps the default 0.
    if (const size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
        argument = parseInt(name.substr(open + 1, name.size() - open - 2));
        name = name.substr(0, open);
    }
    if (!argument)
        call.fail("the argument of \"" + call.string() + "\" must be a whole number");

    // A path that was not found leaves scope null, so the loop is skipped and the call fails
    // below.
    for (; scope; scope = scope == &m_root ? nullptr : scope->parent().get()) {
        for (const auto& component : scope->components()) {
            HandlerFinder finder(name);
            component->describe(finder);
            if (finder.found)
                return event.connect(*component, [handler = finder.found, value = *argument] { handler(value); });
        }
    }
    call.fail("no handler \"" + call.string() + '"');
}

void Codec<Event>::read(const Reader& in, Event& event)
{
    if (!in.isArray())
        return in.binder().bind(in, event);
    for (size_t i = 0; i < in.size(); ++i)
        in.binder().bind(in.element(i), event);
}

} // namespace engine
