/*
 * Keeps the tree of objects, their cached world placement and their active state. Each object is
 * owned by its parent's child list or the stage's root list, and siblings() picks the list from
 * m_parent, so that pointer and the list must change together. Placement is lazy: setters mark a
 * subtree as moved and toWorld recomputes on demand. Destruction runs the hooks first, then
 * expires Refs, and finally hands the detached tree to the stage.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Stage.h"

#include <ranges>

namespace engine {
namespace {

// Searches breadth first, so a child beats a grandchild, and sibling order decides within a level.
// The start itself is not tested. The queue grows during the walk, hence the index instead of
// iterators.
Object* findNearest(const Object& from, std::string_view name)
{
    std::vector<const Object*> queue{&from};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->childList()) {
            if (child->name() == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

/// Under a mirror, turning anticlockwise looks clockwise.
float handedness(const Object* parent)
{
    return parent && parent->toWorld().determinant() < 0 ? -1.f : 1.f;
}

/// The size of the world's unit in an object's space, for keeping a scale across a change of parent.
Vec2 inheritedScale(const Object* parent)
{
    // Lengths carry no sign, so a mirrored parent gives the same result as an unmirrored one.
    return parent ? Vec2(glm::length(parent->toWorld().xAxis), glm::length(parent->toWorld().yAxis)) : Vec2(1);
}

} // namespace

Object::Object(std::string name) : m_name(std::move(name)) {}

Object::~Object() = default;

Object& Object::create(std::string name, const Ref<Object>& parent)
{
    std::unique_ptr<Object> object(new Object(std::move(name)));
    object->m_parent = parent.get();
    // Taken straight from the parent: there are no components yet, so no hook has to hear of it.
    object->m_active = !parent || parent->m_active;
    auto& siblings = object->siblings();
    return *siblings.emplace_back(std::move(object));
}

void Object::destroy()
{
    if (m_dying)
        return;
    finishTree();

    // Collected only now, because the hooks may have added children or moved some away.
    std::vector<Object*> tree;
    collect(tree);
    for (Object* object : tree) {
        object->m_dying = true;
        object->m_active = false;
        object->expireRefs();
        for (size_t i = 0; i < object->m_components.size(); ++i) {
            // Only what the last hooks added is still unfinished here.
            object->m_components[i]->finish();
            object->m_components[i]->expireRefs();
        }
    }
    Stage::current().m_destroyed.push_back(detach());
}

// Parents first, so that their hooks can still move children elsewhere to save them.
void Object::finishTree()
{
    // Set before the hooks, so that they can neither move this object nor start its destruction
    // again, and removeFromObject leaves the component list alone.
    m_dying = true;
    // The size is read anew on each pass, since a hook may add components.
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->finish();
    for (const Ref<Object>& child : children())
        if (child && child->m_parent == this && !child->m_dying)
            child->finishTree();
}

void Object::keepAcrossScenes()
{
    m_kept = true;
    // setParent would move even a top object to the end of the roots, so one that is there already
    // keeps its place.
    if (m_parent)
        setParent(nullptr);
}

std::string Object::path() const
{
    return m_parent ? m_parent->path() + '/' + m_name : m_name;
}

void Object::setActive(bool active)
{
    if (m_activeSelf == active)
        return;
    m_activeSelf = active;
    refreshActive();
}

// The flags of the whole tree change before the first hook runs, so every hook sees the final state.
void Object::refreshActive()
{
    std::vector<Component*> changed;
    spreadActive(changed);
    // A hook may destroy components later in this list. They are finished by then, so refreshLive
    // finds no change.
    for (Component* component : changed)
        component->refreshLive();
}

void Object::spreadActive(std::vector<Component*>& changed)
{
    const bool active = m_activeSelf && isAlive() && (!m_parent || m_parent->m_active);
    // Descendants depend on their ancestors only through this flag, so if it stays the same, the
    // whole subtree does.
    if (active == m_active)
        return;
    m_active = active;
    for (const auto& component : m_components) {
        // Only deactivation stops routines; disabling a component leaves them running.
        if (!active)
            component->stopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : m_children)
        child->spreadActive(changed);
}

void Object::setParent(const Ref<Object>& parent, Keep keep)
{
    if (m_dying)
        return;
    if (parent && parent->isWithin(*this))
        throw std::logic_error("Cannot put " + path() + " under itself");

    // Read before detaching, while the old parent still counts. This also clears m_moved, so that
    // markMoved below reaches the descendants.
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec2 oldScale = inheritedScale(m_parent);
    // With the same parent the object only becomes the last sibling, and its local placement stays
    // untouched.
    const bool moves = parent.get() != m_parent;

    std::unique_ptr<Object> self = detach();
    m_parent = parent.get();
    siblings().push_back(std::move(self));
    markMoved();

    if (moves && keep == Keep::World) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        if (const Vec2 newScale = inheritedScale(m_parent); newScale.x > 0 && newScale.y > 0)
            setLocalScale(m_localScale * (oldScale / newScale));
    }
    // Last, so that hooks see the object in its new place.
    refreshActive();
}

bool Object::isWithin(const Object& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

std::vector<Ref<Object>> Object::children() const
{
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(m_children.size());
    for (const auto& child : m_children)
        snapshot.emplace_back(*child);
    return snapshot;
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const
{
    return m_parent ? m_parent->m_children : Stage::current().m_roots;
}

// The caller receives the only owner: dropping the result deletes the object and its subtree.
// m_parent is cleared last because siblings() needs it to find the list.
std::unique_ptr<Object> Object::detach()
{
    auto& list = siblings();
    const auto place = list.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    list.erase(place);
    m_parent = nullptr;
    return self;
}

int Object::siblingIndex() const
{
    // From the end, where the newest are: a list that empties itself from the last one then takes no longer than its
    // length.
    const auto& list = siblings();
    const auto found = std::ranges::find(list | std::views::reverse, this, &std::unique_ptr<Object>::get);
    return static_cast<int>(found == list.rend() ? list.size() : list.rend() - found - 1);
}

void Object::setSiblingIndex(int index)
{
    if (m_dying)
        return;
    auto& list = siblings();
    const auto from = list.begin() + siblingIndex();
    const auto to = list.begin() + std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    // In a, b, c, d, moving a to index 2 gives b, c, a, d; moving d to index 1 gives a, d, b, c.
    // The others keep their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Ref<Object> Object::find(std::string_view path) const
{
    const size_t slash = path.find('/');
    Object* first = findNearest(*this, path.substr(0, slash));
    // The search commits to the nearest first name: if that object has no match for the rest, the
    // result is null even when another of the same name has one.
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

void Object::collect(std::vector<Object*>& objects)
{
    objects.push_back(this);
    for (const auto& child : m_children)
        child->collect(objects);
}

void Object::setLocalPosition(Vec3 position)
{
    if (position == m_localPosition)
        return;
    m_localPosition = position;
    markMoved();
}

void Object::setLocalRotation(float degrees)
{
    if (degrees == m_localRotation)
        return;
    m_localRotation = degrees;
    markMoved();
}

void Object::setLocalScale(Vec2 scale)
{
    if (scale == m_localScale)
        return;
    m_localScale = scale;
    markMoved();
}

Vec3 Object::position() const
{
    // toWorld must come first, since it also brings m_worldZ up to date.
    const Vec2 origin = toWorld().origin;
    return {origin.x, origin.y, m_worldZ};
}

void Object::setPosition(Vec3 position)
{
    if (!m_parent)
        return setLocalPosition(position);
    const Affine& parent = m_parent->toWorld();
    // Under an unrotated parent at x 10 with scale 2, world x 16 becomes (16 - 10) / 2 = 3.
    const Vec2 local = parent.inverse().vector(Vec2(position) - parent.origin);
    setLocalPosition(Vec3(local, position.z - m_parent->m_worldZ));
}

void Object::setPosition(Vec2 position)
{
    const float localZ = m_localPosition.z;
    setPosition(Vec3(position, 0));
    // Needs no markMoved: the call above either marked the object or found its local position, z
    // included, unchanged.
    m_localPosition.z = localZ;
}

float Object::rotation() const
{
    return m_parent ? m_parent->rotation() + handedness(m_parent) * m_localRotation : m_localRotation;
}

void Object::setRotation(float degrees)
{
    // The inverse of rotation(): under a mirrored parent at 30 degrees, a world angle of 20 gives
    // -(20 - 30) = 10, and 30 - 10 is 20 again.
    setLocalRotation(m_parent ? handedness(m_parent) * (degrees - m_parent->rotation()) : degrees);
}

const Affine& Object::toWorld() const
{
    if (m_moved)
        refreshWorld();
    return m_world;
}

// A moved object's descendants are always marked too, which is what lets this stop early.
void Object::markMoved()
{
    if (m_moved)
        return;
    m_moved = true;
    for (const auto& child : m_children)
        child->markMoved();
}

void Object::refreshWorld() const
{
    m_world = Affine::from({m_localPosition.x, m_localPosition.y}, m_localRotation, m_localScale);
    m_worldZ = m_localPosition.z;
    if (m_parent) {
        // The parent's toWorld refreshes its ancestors first, and with them the m_worldZ that the
        // next line adds.
        m_world = m_parent->toWorld() * m_world;
        m_worldZ += m_parent->m_worldZ;
    }
    m_moved = false;
}

Component& Object::attach(std::unique_ptr<Component> component)
{
    component->m_object = this;
    return *m_components.emplace_back(std::move(component));
}

Component& Object::addComponent(std::unique_ptr<Component> component)
{
    if (!isAlive())
        throw std::logic_error("Cannot add a component to the destroyed object " + m_name);
    Component& added = attach(std::move(component));
    // Creation comes first, because refreshLive treats a component that is not yet created as not
    // live.
    added.create();
    added.refreshLive();
    return added;
}

std::vector<Component*> Object::componentsInChildren() const
{
    std::vector<Object*> tree;
    const_cast<Object*>(this)->collect(tree);
    std::vector<Component*> found;
    for (const Object* object : tree)
        for (const auto& component : object->m_components)
            found.push_back(component.get());
    return found;
}

} // namespace engine
