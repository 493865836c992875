#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Named colours and numbers that renderers read as they draw. A material is shared by its name and lasts for the
/// run, so whoever sets a property recolours everything that uses it. It can be the target of a tween.
class Material : public Tracked {
public:
    /// Made, without properties, when the name is first used.
    static Material& named(const std::string& name);

    const std::string& name() const { return m_name; }

    /// White when it has not been set.
    Color color(const std::string& property) const;
    void setColor(const std::string& property, Color color) { m_colors[property] = color; }
    /// 1 when it has not been set.
    float number(const std::string& property) const;
    void setNumber(const std::string& property, float value) { m_numbers[property] = value; }
    bool has(const std::string& property) const { return m_colors.contains(property) || m_numbers.contains(property); }

    /// "_Color", its opacity multiplied by "_Power".
    Color tint() const;

private:
    explicit Material(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
    OrderedMap<std::string, Color> m_colors;
    OrderedMap<std::string, float> m_numbers;
};

/// A name, or {"name": "Sky", "_Color": "#bfe8ff", "_Power": 0.5}, which also sets the properties that are not set yet.
template <>
struct Codec<Ref<Material>> {
    static void read(const Reader& in, Ref<Material>& material);
};

} // namespace engine
