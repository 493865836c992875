#pragma once

#include "engine/scene/Template.h"
#include "engine/system/Format.h"

/// The value that a template gave to a component's field. Throws when the class lists no such field of that type.
template <class T>
T fieldOf(engine::Component& component, std::string_view name)
{
    struct Finder final : engine::Fields {
        std::string_view name;
        const T* found = nullptr;

        void visit(const engine::Field& field) override
        {
            if (field.name == name && field.type == typeid(T))
                found = static_cast<const T*>(field.value);
        }
    } finder;
    finder.name = name;
    component.describe(finder);
    if (!finder.found)
        throw std::logic_error(engine::format("{0} has no field {1}", engine::typeName(typeid(component)), name));
    return *finder.found;
}

/// A bound copy of one template, whose hooks never run, and the place to report what is wrong with it.
class Inspection {
public:
    /// Shows the template at `path` to `rules`. It is a fault when there is none, or when it does not load.
    static void run(const std::string& path, std::vector<std::string>& faults,
                    const std::function<void(Inspection&)>& rules)
    {
        engine::Template loaded;
        try {
            loaded = engine::Template::load(path);
        } catch (const engine::FieldError& error) {
            return faults.push_back(path + ".json: " + error.what());
        }
        if (!loaded)
            return faults.push_back(path + ".json: is missing");
        loaded.check([&](engine::Object& root) {
            Inspection inspection(path, root, faults);
            // A rule that meets a part missing names the file rather than stopping the rest.
            try {
                rules(inspection);
            } catch (const std::exception& error) {
                faults.push_back(path + ".json: " + error.what());
            }
        });
    }

    engine::Object& root;

    /// Returns whether the rule holds.
    bool require(bool holds, const engine::Object& object, std::string_view rule)
    {
        if (!holds)
            m_faults.push_back(engine::format("{0}.json: {1}: {2}", m_path, object.name(), rule));
        return holds;
    }

    bool require(bool holds, std::string_view rule) { return require(holds, root, rule); }

private:
    Inspection(const std::string& path, engine::Object& root, std::vector<std::string>& faults)
        : root(root), m_path(path), m_faults(faults)
    {
    }

    const std::string& m_path;
    std::vector<std::string>& m_faults;
};
