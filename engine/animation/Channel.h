#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

namespace engine {

/// One thing that clips can key: a part of an object's placement, or a plain field of a component. Whatever its
/// type, its values travel as four floats, so that one kind of track serves them all.
class Channel {
public:
    using Value = glm::vec4;

    /// `target` is "Path.property" or "Path.Component.field"; an empty path is the animator's own object.
    Channel(std::string target, Object& animated, const Reader& source);

    const std::string& target() const { return m_target; }
    Value parse(const Reader& in);
    /// Switches and sprites jump from key to key.
    bool isSmooth() const { return m_kind != Kind::Active && m_kind != Kind::Bool && m_kind != Kind::Sprite; }

    /// What the channel shows when the playing clip does not key it.
    Value rest() const { return m_rest; }
    Value value() const { return m_value; }
    /// Notes the pose that the template gave. Call once, when all fields are bound.
    void takeRest();
    void set(Value value);

private:
    enum class Kind { X, Y, Position, Rotation, Scale, ScaleX, ScaleY, Active, Float, Vec2, Color, Bool, Sprite };

    void bindField(std::string_view component, std::string_view field, const Reader& source);
    Value indexOf(const Sprite& sprite);

    std::string m_target;
    Kind m_kind = Kind::X;
    Ref<Object> m_object;
    Ref<Component> m_component;
    void* m_field = nullptr;
    std::vector<Sprite> m_sprites;
    Value m_rest{0}, m_value{0};
    Vec2 m_restScale{1};
};

} // namespace engine
