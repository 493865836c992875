#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// A node of the scene: a name, a place in the plane, components that give it behaviour and looks, and children.
/// Its parent owns it (the stage owns those without one); everybody else holds a Ref. Angles are degrees
/// anticlockwise; z only orders drawing, smaller being nearer.
class Object final : public Tracked {
public:
    /// A new empty object under `parent`, or at the top of the current scene.
    static Object& create(std::string name, const Ref<Object>& parent = nullptr);
    ~Object() override;

    /// Runs the last hooks of this object and its descendants, after which every Ref to them is null. The memory
    /// stays until the end of the frame, so a method that destroys its own object may run on.
    void destroy();
    /// Moves the object to the top and lets it survive scene loads.
    void keepAcrossScenes();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& layer() const { return m_layer; }
    void setLayer(std::string layer) { m_layer = std::move(layer); }
    /// The names from the top down, for messages.
    std::string path() const;

    bool isActiveSelf() const { return m_activeSelf; }
    /// Active itself, and so are all its ancestors.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    // Hierarchy

    enum class Keep { World, Local };

    Ref<Object> parent() const { return m_parent; }
    /// Becomes the last child of `parent`, or a top object for null.
    void setParent(const Ref<Object>& parent, Keep keep = Keep::World);
    bool isWithin(const Object& ancestor) const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const { return *m_children.at(index); }
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<Object>> children() const;
    /// The live list, for walks that run no game code.
    const std::vector<std::unique_ptr<Object>>& childList() const { return m_children; }
    int siblingIndex() const;
    /// Clamped to the range of siblings.
    void setSiblingIndex(int index);
    /// The nearest descendant of that name; "A/B" is the nearest B within the nearest A.
    Ref<Object> find(std::string_view path) const;

    // Placement

    const Vec3& localPosition() const { return m_localPosition; }
    void setLocalPosition(Vec3 position);
    /// Keeps z.
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3(position, m_localPosition.z)); }
    float localRotation() const { return m_localRotation; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return m_localScale; }
    void setLocalScale(Vec2 scale);

    Vec3 position() const;
    void setPosition(Vec3 position);
    /// Keeps z.
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    /// The world direction of the object's own x axis.
    Vec2 right() const { return directionOf(rotation()); }
    /// From the object's own space to the world.
    const Affine& toWorld() const;

    // Components

    /// Adds a component and runs its creation and enable hooks.
    template <class T>
    T& add()
    {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> get() const
    {
        for (const auto& component : m_components)
            if (T* typed = dynamic_cast<T*>(component.get()))
                return typed;
        return nullptr;
    }

    template <class T>
    T& getOrAdd()
    {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> getInParents() const
    {
        const Ref<T> found = get<T>();
        return found || !m_parent ? found : m_parent->getInParents<T>();
    }

    /// On this object and its descendants, inactive ones too, depth first.
    template <class T>
    std::vector<Ref<T>> getAllInChildren() const
    {
        std::vector<Ref<T>> found;
        for (Component* component : componentsInChildren())
            if (T* typed = dynamic_cast<T*>(component))
                found.emplace_back(typed);
        return found;
    }

    template <class T>
    Ref<T> getInChildren() const
    {
        for (Component* component : componentsInChildren())
            if (T* typed = dynamic_cast<T*>(component))
                return typed;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

private:
    friend class Component;
    friend class Stage;
    friend class Template;

    explicit Object(std::string name);

    Component& attach(std::unique_ptr<Component> component);
    Component& addComponent(std::unique_ptr<Component> component);
    std::vector<Component*> componentsInChildren() const;
    void collect(std::vector<Object*>& objects);
    std::vector<std::unique_ptr<Object>>& siblings() const;
    std::unique_ptr<Object> detach();
    void finishTree();
    void refreshActive();
    void spreadActive(std::vector<Component*>& changed);
    void markMoved();
    void refreshWorld() const;

    std::string m_name, m_tag, m_layer;
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_localPosition{0};
    float m_localRotation = 0;
    Vec2 m_localScale{1};
    mutable Affine m_world;
    mutable float m_worldZ = 0;
    mutable bool m_moved = true;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_dying = false;
    bool m_kept = false;
};

} // namespace engine
