#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace engine {

/// Where the engine's own systems join a frame, in the order in which they come.
enum class Phase {
    /// Before the frame's time starts: input, and answers from services and the network.
    Input,
    /// After the eachFixedStep hooks, once a fixed step.
    Physics,
    /// After updates, routines and tweens.
    Animation,
    /// After the late updates: canvases follow the camera and lay themselves out, culling reports.
    Layout,
    Draw,
    /// Last of all, after frees and a pending scene load.
    End,
    Count
};

/// Owns every object and runs the frame.
class Stage {
public:
    static Stage& current();
    Stage();
    ~Stage();

    /// Runs one frame that lasts `realSeconds`.
    void runFrame(float realSeconds);
    Event& on(Phase phase) { return m_phases[static_cast<size_t>(phase)]; }
    /// Runs `action` before the next frame's updates, whatever the time scale.
    void post(Action action) { m_posted.push_back(std::move(action)); }

    /// Replaces all objects but the kept ones by the template "Scenes/<name>", at the end of this frame.
    void loadScene(std::string name) { m_pendingScene = std::move(name); }
    bool isLoadingScene() const { return m_pendingScene.has_value(); }
    const std::string& sceneName() const { return m_sceneName; }
    /// Between the end of the old scene and the start of the new one: the time to let go of cached assets.
    Event sceneUnloaded;

    const std::vector<std::unique_ptr<Object>>& roots() const { return m_roots; }
    /// The first active object with that tag.
    Ref<Object> findWithTag(std::string_view tag) const;

    /// The first T on an active object.
    template <class T>
    Ref<T> find() const
    {
        for (Component* component : allComponents())
            if (T* typed = dynamic_cast<T*>(component); typed && component->object().isActive())
                return typed;
        return nullptr;
    }

    /// "Bubbles.text of Hud/Bubble" when `address` is a field that a live component lists, or "".
    std::string nameOfField(const void* address) const;

    void notifyPaused(bool paused);
    void notifyQuit();
    /// Destroys and frees every object, the kept ones too.
    void clear();

private:
    friend class Component;
    friend class Object;

    std::vector<Component*> allComponents() const;
    void enlist(Component& component);
    void runStarts();
    void runPass(Component::Pass pass);
    void runPendingLoad();
    void destroyRoots(bool keptToo);
    void freeDestroyed();

    std::vector<std::unique_ptr<Object>> m_roots;
    std::vector<std::unique_ptr<Tracked>> m_destroyed;
    std::vector<Ref<Component>> m_unstarted;
    std::array<std::vector<Ref<Component>>, Component::PassCount> m_passes;
    std::array<Event, static_cast<size_t>(Phase::Count)> m_phases;
    std::vector<Action> m_posted;
    std::optional<std::string> m_pendingScene;
    std::string m_sceneName;
    float m_fixedDebt = 0;
};

} // namespace engine
