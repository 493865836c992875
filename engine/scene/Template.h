#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A tree of objects described in JSON (docs/templates.md), ready to be copied into the scene. Cheap to copy; an
/// empty one tests false. As a field it is a resource path.
class Template {
public:
    Template() = default;

    /// The template at a resource path, or an empty one when there is no such file. A broken file throws FieldError.
    static Template load(std::string_view path);
    /// A template from JSON text, which `load(path)` and other templates find from now on. For tests and tools.
    static Template define(std::string path, std::string_view json);

    explicit operator bool() const { return m_data != nullptr; }
    /// The last element of the path, which is also the name of its copies.
    std::string name() const;
    const std::string& path() const;
    /// Only a base for others: it need not be complete.
    bool isAbstract() const;

    /// Makes a copy under `parent` (null: at the top of the scene), binds its fields and runs its creation and
    /// enable hooks. A field that cannot be bound is logged with its file and name and keeps its default.
    Ref<Object> instantiate(const Ref<Object>& parent = nullptr) const;

    template <class T>
    Ref<T> instantiate(const Ref<Object>& parent = nullptr) const
    {
        const Ref<Object> copy = instantiate(parent);
        return copy ? copy->get<T>() : nullptr;
    }

    /// What is wrong with the template, one line a fault. `inspect` sees a bound copy whose hooks never run.
    std::vector<std::string> check(const std::function<void(Object&)>& inspect = {}) const;

    struct Data;

private:
    class Builder;

    explicit Template(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}
    const Data& data() const;

    std::shared_ptr<const Data> m_data;
};

template <>
struct Codec<Template> {
    static void read(const Reader& in, Template& value);
};

} // namespace engine
