/*
 * Runs each frame as a fixed sequence of phases, component hooks, routines and tweens over the
 * object tree that it owns. New components wait in m_unstarted until runStarts() moves them into
 * the per-pass lists, which runPass() walks and then prunes. Objects destroyed along the way stay
 * in memory until freeDestroyed(), and a requested scene is swapped in near the end of the frame,
 * when no pass is iterating.
 */
#include "engine/scene/Stage.h"

#include "engine/core/PerRun.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Template.h"
#include "engine/scene/TweenRunner.h"

namespace engine {

Stage& Stage::current()
{
    return perRun<Stage>();
}

Stage::Stage()
{
    detail::nameOfHandle = [](const void* address) { return current().nameOfField(address); };
}

Stage::~Stage()
{
    detail::nameOfHandle = nullptr;
}

void Stage::runFrame(float realSeconds)
{
    on(Phase::Input).emit();
    // The list is taken out first, so an action that posts another one defers it to the next frame
    // instead of growing the list being walked.
    for (const Action& action : std::exchange(m_posted, {}))
        log::guarded(action);

    Time::advance(realSeconds);
    runStarts();
    // Leftover time carries over: with a step of 0.02, a debt of 0.005 and a delta of 0.05 give
    // two steps and leave 0.015.
    for (m_fixedDebt += Time::delta(); m_fixedDebt >= Time::FixedStep; m_fixedDebt -= Time::FixedStep) {
        runPass(Component::Fixed);
        on(Phase::Physics).emit();
    }

    RoutineRunner& routines = RoutineRunner::current();
    runStarts();
    runPass(Component::Frame);
    routines.runFrame();
    detail::runTweens();
    on(Phase::Animation).emit();
    // Repeated so that components made by updates, routines or tweens are started in time for this
    // frame's late pass.
    runStarts();
    runPass(Component::Late);

    on(Phase::Layout).emit();
    on(Phase::Draw).emit();
    routines.runEndOfFrame();
    freeDestroyed();
    runPendingLoad();
    on(Phase::End).emit();
}

Ref<Object> Stage::findWithTag(std::string_view tag) const
{
    std::vector<Object*> objects;
    for (const auto& root : m_roots)
        root->collect(objects);
    const auto found = std::ranges::find_if(objects, [tag](Object* o) { return o->isActive() && o->tag() == tag; });
    return found == objects.end() ? nullptr : *found;
}

std::string Stage::nameOfField(const void* address) const
{
    struct Finder final : Fields {
        const void* address = nullptr;
        std::string_view name;

        void visit(const Field& field) override
        {
            if (field.value == address)
                name = field.name;
        }
    };
    for (Component* component : allComponents()) {
        Finder finder;
        finder.address = address;
        component->describe(finder);
        if (!finder.name.empty())
            return typeName(typeid(*component)) + '.' + std::string(finder.name) + " of " + component->object().path();
    }
    return {};
}

void Stage::notifyPaused(bool paused)
{
    // The list is a snapshot, but liveness is asked just before each call, since an earlier hook
    // may have changed it.
    for (Component* component : allComponents())
        if (component->isLive())
            log::guarded([&] { component->whenAppPaused(paused); });
}

void Stage::notifyQuit()
{
    for (Component* component : allComponents())
        if (component->isLive())
            log::guarded([&] { component->whenAppQuits(); });
}

void Stage::clear()
{
    m_posted.clear();
    // A last hook may make a new object, a singleton for one.
    while (!m_roots.empty())
        destroyRoots(true);
    freeDestroyed();
}

std::vector<Component*> Stage::allComponents() const
{
    std::vector<Component*> all;
    for (const auto& root : m_roots) {
        const auto components = root->componentsInChildren();
        all.insert(all.end(), components.begin(), components.end());
    }
    return all;
}

void Stage::enlist(Component& component)
{
    if (!component.m_started) {
        m_unstarted.emplace_back(component);
        return;
    }
    // m_listed keeps a component from entering the same pass twice, which would call its hook
    // twice a frame.
    for (int pass = 0; pass < Component::PassCount; ++pass)
        if (component.m_wants[pass] && !std::exchange(component.m_listed[pass], true))
            m_passes[pass].emplace_back(component);
}

void Stage::runStarts()
{
    while (!m_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            // The order matters: a component that is not live is skipped before m_started is set,
            // so a later enlist() can queue it again. A duplicate entry finds m_started set and is
            // dropped.
            if (!component || !component->m_live || std::exchange(component->m_started, true))
                continue;
            enlist(*component);
            log::guarded([&] { component->whenStarted(); });
        }
    }
}

void Stage::runPass(Component::Pass pass)
{
    static constexpr void (Component::*hooks[])() = {&Component::eachFixedStep, &Component::eachFrame,
                                                     &Component::eachLateFrame};
    // Not indexed within the call: g++ 12 miscompiles that form under the sanitizers, and calls the wrong hook.
    const auto hook = hooks[pass];
    auto& list = m_passes[pass];
    // Hooks may append to the list and reallocate it, hence the index; the fixed count leaves
    // newcomers to the next pass.
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i].get(); component && component->m_live)
            log::guarded([&] { (component->*hook)(); });

    // Clearing m_listed along with the removal lets enlist() add the component again later.
    std::erase_if(list, [pass](const Ref<Component>& component) {
        if (component)
            component->m_listed[pass] = component->m_live && component->m_wants[pass];
        return !component || !component->m_listed[pass];
    });
}

void Stage::runPendingLoad()
{
    if (!m_pendingScene)
        return;
    const std::string name = *std::exchange(m_pendingScene, std::nullopt);
    log::guarded([&] {
        // Loaded before anything is destroyed, so a missing or broken scene leaves the current one
        // standing.
        const Template scene = Template::load("Scenes/" + name);
        if (!scene)
            return log::error("There is no scene \"" + name + '"');
        destroyRoots(false);
        freeDestroyed();
        sceneUnloaded.emit();
        m_sceneName = name;
        scene.instantiate();
    });
}

void Stage::destroyRoots(bool keptToo)
{
    // The youngest first: scenes go before the managers that they may still call.
    std::vector<Ref<Object>> roots;
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root)
        roots.emplace_back(**root);
    std::ranges::stable_partition(roots, [](const Ref<Object>& root) { return !root->m_kept; });
    // Checked again for each root, because destroying an earlier one may have destroyed or
    // reparented it.
    for (const Ref<Object>& root : roots)
        if (root && !root->m_parent && (keptToo || !root->m_kept))
            root->destroy();
}

void Stage::freeDestroyed()
{
    // Routines first: their locals may refer to their hosts.
    RoutineRunner::current().sweep();
    // A destructor may add to m_destroyed; it then fills a fresh list, which the next round frees.
    while (!m_destroyed.empty())
        std::exchange(m_destroyed, {}).clear();
}

} // namespace engine
