/*
 * Keeps one shared material for each name and fills it from scene data. Reading finds the material
 * first and sets its properties afterwards, skipping those already set, so data that names a
 * material again cannot change what it holds.
 */
#include "engine/graphics/Material.h"

#include "engine/core/PerRun.h"

#include <unordered_map>

namespace engine {

namespace {

struct Materials {
    std::unordered_map<std::string, std::unique_ptr<Material>> byName;
};

} // namespace

Material& Material::named(const std::string& name)
{
    // The first use of a name inserts an empty pointer here. The map owns materials through
    // pointers, so references handed out stay good when it grows.
    std::unique_ptr<Material>& material = perRun<Materials>().byName[name];
    if (!material)
        material.reset(new Material(name));
    return *material;
}

Color Material::color(const std::string& property) const
{
    const Color* value = m_colors.find(property);
    return value ? *value : Color::white();
}

float Material::number(const std::string& property) const
{
    const float* value = m_numbers.find(property);
    return value ? *value : 1;
}

Color Material::tint() const
{
    const Color base = color("_Color");
    return base.withAlpha(base.a * number("_Power"));
}

void Codec<Ref<Material>>::read(const Reader& in, Ref<Material>& material)
{
    // Anything but a string starts from null, which lets the check below tell whether a name was
    // found.
    material = in.isString() ? &Material::named(in.string()) : nullptr;
    if (in.isString() || in.isNull())
        return;
    in.forEachMember([&](const std::string& name, const Reader& value) {
        if (name == "name")
            material = Material::named(value.string());
    });
    if (!material)
        in.fail("a material needs a name");
    // A second pass, since properties may stand before the name.
    in.forEachMember([&](const std::string& name, const Reader& value) {
        if (name == "name" || material->has(name))
            return;
        if (value.isNumber())
            return material->setNumber(name, static_cast<float>(value.number()));
        Color color;
        readValue(value, color);
        material->setColor(name, color);
    });
}

} // namespace engine
