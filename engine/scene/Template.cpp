/*
 * Merges JSON templates into node trees and copies those trees into the scene. loadData() reads a
 * file, resolves "extends" by calling itself through merge(), and caches the finished tree for the
 * run, so that copies of a Template share it. instantiate() and check() both pass the tree to a
 * Builder, which makes all objects and components before it binds any field; instantiate() then
 * runs the hooks as well. Structural errors throw FieldError while loading, whereas unknown
 * components and unbindable fields are gathered as faults while building.
 */
#include "engine/scene/Template.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

using Factory = std::unique_ptr<Component> (*)();

std::map<std::string, Factory, std::less<>>& factories()
{
    // A local static is constructed on first use, so the map is ready even when a registration
    // comes from another static initializer.
    static std::map<std::string, Factory, std::less<>> byName;
    return byName;
}

// What the templates say about one component. The fields stay raw JSON until Builder::bind(), so
// layers can be merged without knowing the component's type.
struct ComponentNode {
    Json fields = Json::object();
    bool enabled = true;
};

/// One object of a template, with everything that it extends merged in.
struct Node {
    std::string name, tag, layer;
    bool active = true;
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    OrderedMap<std::string, ComponentNode> components;
    std::vector<Node> children;

    auto findChild(std::string_view childName) { return std::ranges::find(children, childName, &Node::name); }
};

} // namespace

struct Template::Data {
    std::string path;
    bool isAbstract = false;
    Node root;
};

namespace {

// `loaded` holds finished trees; `loading` holds the paths whose loadData() call is still under
// way, which is how a cycle is noticed.
struct TemplateCache {
    std::map<std::string, std::shared_ptr<const Template::Data>, std::less<>> loaded;
    std::set<std::string, std::less<>> loading;
};

std::shared_ptr<const Template::Data> loadData(std::string_view path);
void merge(Node& node, const Reader& in);

void mergeComponent(Node& node, const std::string& type, const Reader& in)
{
    // Null takes away a component that the base template brought in; on one that is not there it
    // does nothing.
    if (in.isNull()) {
        node.components.erase(type);
        return;
    }
    ComponentNode& component = node.components[type];
    // Members not named here keep their inherited values. A merge patch merges objects member by
    // member and replaces arrays whole: {"a":1,"b":2} patched with {"b":null,"c":3} becomes
    // {"a":1,"c":3}.
    in.forEachMember([&](const std::string& name, const Reader& value) {
        if (name == "enabled")
            component.enabled = value.boolean();
        else if (value.isNull())
            component.fields.erase(name);
        else
            component.fields[name].merge_patch(value.json());
    });
}

/// A path reaches into the children that are there: only a plain name makes a new child, so that a mistyped path
/// is an error rather than an object that nothing uses.
void mergeChild(Node& parent, std::string_view path, const Reader& in, bool isWithinPath = false)
{
    const size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    auto child = parent.findChild(name);
    const bool isNew = child == parent.children.end();
    // For "Hud/Bubble", the first call needs an existing "Hud" and the nested call, with
    // isWithinPath set, an existing "Bubble". A null for an absent child fails too, as there is
    // nothing to remove.
    if (isNew && (slash != path.npos || in.isNull() || isWithinPath))
        in.fail("there is no child \"" + name + '"');
    if (slash != path.npos)
        return mergeChild(*child, path.substr(slash + 1), in, true);
    if (in.isNull()) {
        parent.children.erase(child);
        return;
    }
    if (isNew) {
        // Read for new children only; an existing child keeps its place. With siblings A and C, a
        // new B with "before": "C" gives A, B, C, and without "before" the iterator is still
        // end(), so B goes last.
        const auto before = in.json().find("before");
        if (before != in.json().end()) {
            child = before->is_string() ? parent.findChild(before->get<std::string>()) : child;
            if (child == parent.children.end())
                in.fail("\"before\" names no sibling");
        }
        // Inserting may move the siblings in memory, so the old iterator is replaced by the one
        // returned.
        child = parent.children.insert(child, Node{name});
    }
    merge(*child, in);
}

void merge(Node& node, const Reader& in)
{
    // "extends" gets a pass of its own because it overwrites the whole node: wherever it stands in
    // the JSON, the other members are applied on top of the base. For a child that already exists,
    // this also discards what it had inherited so far.
    in.forEachMember([&](const std::string& key, const Reader& value) {
        if (key != "extends")
            return;
        const auto base = loadData(value.string());
        if (!base)
            value.fail("no template \"" + value.string() + '"');
        // The base's root is named after the base's own path, so this node's name is saved across
        // the copy.
        const std::string name = node.name;
        node = base->root;
        node.name = name;
    });
    // A key with a capital initial is a component type. "extends", "before" and "abstract" are
    // handled elsewhere and "note" is ignored; other unknown keys are errors.
    in.forEachMember([&](const std::string& key, const Reader& value) {
        if (key == "children")
            value.forEachMember([&](const std::string& path, const Reader& child) { mergeChild(node, path, child); });
        else if (key == "active")
            readValue(value, node.active);
        else if (key == "tag")
            readValue(value, node.tag);
        else if (key == "layer")
            readValue(value, node.layer);
        else if (key == "position")
            readValue(value, node.position);
        else if (key == "rotation")
            readValue(value, node.rotation);
        else if (key == "scale")
            readValue(value, node.scale);
        else if (std::isupper(static_cast<unsigned char>(key[0])))
            mergeComponent(node, key, value);
        else if (key != "extends" && key != "before" && key != "abstract" && key != "note")
            value.fail("unknown member");
    });
}

// Returns null when there is no such file and throws FieldError when its content is broken.
// Neither outcome is cached, so a later call reads again.
std::shared_ptr<const Template::Data> loadData(std::string_view path)
{
    TemplateCache& cache = perRun<TemplateCache>();
    if (const auto found = cache.loaded.find(path); found != cache.loaded.end())
        return found->second;
    const auto text = Assets::read(path, ".json");
    if (!text)
        return nullptr;

    const auto data = std::make_shared<Template::Data>();
    data->path = path;
    // Without a slash, rfind() gives npos, and adding 1 wraps to 0, so the whole path becomes the
    // name.
    data->root.name = path.substr(path.rfind('/') + 1);
    // If A extends B and B extends A, the second call for A finds its path still in `loading`.
    // This throw lies outside the try block, so the mark is left to the outer call for A, which
    // erases it as the error passes through.
    if (!cache.loading.insert(data->path).second)
        throw FieldError(data->path + ".json extends itself");
    try {
        readJson(*text, UnknownMembers::Fail, [&](const Reader& in) {
            merge(data->root, in);
            data->isAbstract = in.json().contains("abstract") && in.json()["abstract"] == true;
        });
    } catch (const FieldError& error) {
        // Unmarked so that a later load can try again instead of reporting a cycle. Each level
        // prefixes its own file, so an error in a base names the whole chain.
        cache.loading.erase(data->path);
        throw FieldError(data->path + ".json: " + error.what());
    }
    cache.loading.erase(data->path);
    return cache.loaded[data->path] = data;
}

} // namespace

/// Makes the objects and components of one copy, and then binds their fields, so that a reference may point forward.
class Template::Builder {
public:
    Builder(const Data& data, Object& root) : m_data(data), m_root(root)
    {
        build(data.root, root);
        for (const Made& made : m_made)
            bind(made);
    }

    void runHooks() const
    {
        // Hooks may destroy any of these; the memory stays until the frame ends, and finished components ignore both.
        for (const Made& made : m_made)
            made.component->create();
        // A separate loop, so that every component of the copy has been through create() before
        // the first one can go live.
        for (const Made& made : m_made)
            made.component->refreshLive();
    }

    std::vector<std::string> faults;

private:
    // `source` points into the template's data, which therefore has to outlive the Builder.
    struct Made {
        Component* component;
        const OrderedMap<std::string, ComponentNode>::Entry* source;
    };

    void build(const Node& node, Object& object)
    {
        object.m_tag = node.tag;
        object.m_layer = node.layer;
        object.m_activeSelf = node.active;
        // The node can switch the object off, but cannot switch on one that was created inactive.
        object.m_active = object.m_active && node.active;
        object.m_localPosition = node.position;
        object.m_localRotation = node.rotation;
        object.m_localScale = node.scale;
        for (const Node& child : node.children)
            build(child, Object::create(child.name, object));

        for (const auto& entry : node.components) {
            const auto factory = factories().find(entry.first);
            // An unknown type costs just this component; the rest of the copy is still built, so
            // one run reports as many faults as possible.
            if (factory == factories().end()) {
                report(object, entry.first + ": unknown component");
                continue;
            }
            Component& component = object.attach(factory->second());
            component.m_enabled = entry.second.enabled;
            m_made.push_back({&component, &entry});
        }
    }

    void bind(const Made& made)
    {
        const auto& [type, node] = *made.source;
        Object& object = made.component->object();
        Binder binder(object, m_root);
        try {
            Reader(node.fields, UnknownMembers::Fail, &binder).record([&](Fields& fields) {
                made.component->describe(fields);
            });
        } catch (const FieldError& error) {
            // One error may hold several lines, and each becomes a fault of its own.
            std::istringstream lines(error.what());
            for (std::string line; std::getline(lines, line);)
                report(object, type + '.' + line);
        }
    }

    void report(const Object& object, const std::string& fault)
    {
        // Paths are given relative to the copy: under a root at "Menu/Hud", the object
        // "Menu/Hud/Bubble" is reported as "Bubble: ", and the root itself gets no prefix.
        const std::string within = object.path().substr(m_root.path().size());
        faults.push_back(m_data.path + ".json: " + (within.empty() ? "" : within.substr(1) + ": ") + fault);
    }

    const Data& m_data;
    Object& m_root;
    std::vector<Made> m_made;
};

void detail::registerComponent(std::string name, Factory make)
{
    factories()[std::move(name)] = make;
}

Template Template::load(std::string_view path)
{
    return Template(loadData(path));
}

Template Template::define(std::string path, std::string_view json)
{
    Assets::define(path, ".json", std::string(json));
    // Drops the stale tree so that load() reads the new text. Templates already in hand, and
    // cached ones that extend this path, keep the content they were merged from.
    perRun<TemplateCache>().loaded.erase(path);
    return load(path);
}

const Template::Data& Template::data() const
{
    if (!m_data)
        throw std::logic_error("Used an empty Template");
    return *m_data;
}

std::string Template::name() const
{
    return data().root.name;
}

const std::string& Template::path() const
{
    return data().path;
}

bool Template::isAbstract() const
{
    return data().isAbstract;
}

Ref<Object> Template::instantiate(const Ref<Object>& parent) const
{
    const Template self = *this; // A hook may overwrite the field that holds this template.
    // Held as a Ref because a hook may destroy the root, in which case the caller receives a
    // reference that tests false.
    const Ref<Object> root = Object::create(name(), parent);
    const Builder builder(self.data(), *root);
    for (const std::string& fault : builder.faults)
        log::error(fault);
    builder.runHooks();
    return root;
}

std::vector<std::string> Template::check(const std::function<void(Object&)>& inspect) const
{
    // This is a real object in the scene for a moment, since binding needs one; runHooks() is left
    // out, and the copy is destroyed before returning.
    Object& root = Object::create(name());
    Builder builder(data(), root);
    if (inspect)
        inspect(root);
    root.destroy();
    return std::move(builder.faults);
}

void Codec<Template>::read(const Reader& in, Template& value)
{
    // Null is a valid value and gives an empty template, whereas a path without a file is an
    // error.
    value = in.isNull() ? Template() : Template::load(in.string());
    if (!value && !in.isNull())
        in.fail("no template \"" + in.string() + '"');
}

} // namespace engine
