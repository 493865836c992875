/*
 * Binds a named target to an object's property or a component's field, and carries its values as a
 * vec4. The constructor settles m_kind, by which parse() reads keys, takeRest() notes the
 * template's pose and set() writes. takeRest() has to run before the first set(), which works from
 * the m_value and m_restScale it leaves. m_field is a bare pointer into the component, so both
 * first check that the component still lives.
 */
#include "engine/animation/Channel.h"

namespace engine {
namespace {

// Keeps the address and type of the field whose name matches when a component describes itself.
// With no match the type stays void, which bindField() finds in none of its kinds.
class FieldFinder final : public Fields {
public:
    explicit FieldFinder(std::string_view name) : m_name(name) {}

    void* value = nullptr;
    const std::type_info* type = &typeid(void);

private:
    void visit(const Field& field) override
    {
        if (field.name == m_name) {
            value = field.value;
            type = &field.type;
        }
    }

    std::string_view m_name;
};

template <class T>
T read(const Reader& in)
{
    T value{};
    readValue(in, value);
    return value;
}

Channel::Value pack(Vec2 v)
{
    return {v.x, v.y, 0, 0};
}

Channel::Value pack(Color c)
{
    return {c.r, c.g, c.b, c.a};
}

} // namespace

// The first dot ends the path and the last begins the property: "Arm.Foo.size" splits into Arm,
// Foo and size, while ".x", whose only dot is both, is the x of the animated object itself.
Channel::Channel(std::string target, Object& animated, const Reader& source) : m_target(std::move(target))
{
    const std::string_view text = m_target;
    const size_t first = text.find('.'), last = text.rfind('.');
    if (first == text.npos)
        source.fail("must be named Path.property or Path.Component.field");
    m_object = first == 0 ? Ref(animated) : animated.find(text.substr(0, first));
    if (!m_object)
        source.fail("names no object");
    if (first != last) {
        bindField(text.substr(first + 1, last - first - 1), text.substr(last + 1), source);
        return;
    }
    // In the order of the first eight Kinds, as the index found is cast to one: "scaleX" at 5 is
    // Kind::ScaleX.
    static constexpr std::string_view properties[] = {"x",     "y",      "position", "rotation",
                                                      "scale", "scaleX", "scaleY",   "active"};
    const auto found = std::ranges::find(properties, text.substr(last + 1));
    if (found == std::end(properties))
        source.fail("names no property of an object");
    m_kind = static_cast<Kind>(found - properties);
}

void Channel::bindField(std::string_view component, std::string_view field, const Reader& source)
{
    FieldFinder finder(field);
    for (const auto& candidate : m_object->components()) {
        if (typeName(typeid(*candidate)) == component) {
            m_component = *candidate;
            candidate->describe(finder);
        }
    }
    const std::pair<const std::type_info&, Kind> kinds[] = {{typeid(float), Kind::Float},
                                                            {typeid(Vec2), Kind::Vec2},
                                                            {typeid(Color), Kind::Color},
                                                            {typeid(bool), Kind::Bool},
                                                            {typeid(Sprite), Kind::Sprite}};
    // Types must match exactly, since set() later writes through a bare pointer cast to that very
    // type.
    for (const auto& [type, kind] : kinds) {
        if (type == *finder.type) {
            m_kind = kind;
            m_field = finder.value;
            return;
        }
    }
    source.fail("names no field that can be keyed");
}

// A sprite travels as its index in m_sprites, the third as 2. Entries are only ever added, so the
// indices in keys already read stay right.
Channel::Value Channel::indexOf(const Sprite& sprite)
{
    m_sprites.push_back(sprite);
    return Value(static_cast<float>(m_sprites.size() - 1));
}

Channel::Value Channel::parse(const Reader& in)
{
    switch (m_kind) {
    case Kind::Position:
    case Kind::Scale:
    case Kind::Vec2: return pack(read<Vec2>(in));
    case Kind::Color: return pack(read<Color>(in));
    case Kind::Active:
    case Kind::Bool: return Value(in.boolean());
    case Kind::Sprite: return indexOf(read<Sprite>(in));
    default: return Value(read<float>(in));
    }
}

void Channel::takeRest()
{
    if (!m_object || (m_field && !m_component))
        return;
    m_restScale = m_object->localScale();
    switch (m_kind) {
    // Scale keys are factors on the template's scale, so rest is 1: a template scale of 2 and a
    // key of 1.5 give 3.
    case Kind::Scale:
    case Kind::ScaleX:
    case Kind::ScaleY: m_rest = Value(1); break;
    case Kind::Active: m_rest = Value(m_object->isActiveSelf()); break;
    case Kind::Float: m_rest = Value(*static_cast<float*>(m_field)); break;
    case Kind::Vec2: m_rest = pack(*static_cast<Vec2*>(m_field)); break;
    case Kind::Color: m_rest = pack(*static_cast<Color*>(m_field)); break;
    case Kind::Bool: m_rest = Value(*static_cast<bool*>(m_field)); break;
    case Kind::Sprite: m_rest = indexOf(*static_cast<Sprite*>(m_field)); break;
    default: m_rest = Value(0);
    }
    // Makes the first set() a step away from the template's pose.
    m_value = m_rest;
}

void Channel::set(Value value)
{
    if (!m_object || (m_field && !m_component))
        return;
    // Place and rotation are offsets, applied as differences so that anchors and game code may move the object too.
    const Value step = value - std::exchange(m_value, value);
    // Going from 3 to 5 moves the object by 2, and whatever else moved it in between is kept.
    Object& object = *m_object;
    switch (m_kind) {
    case Kind::X: return object.setLocalPosition(object.localPosition() + Vec3(step.x, 0, 0));
    case Kind::Y: return object.setLocalPosition(object.localPosition() + Vec3(0, step.x, 0));
    case Kind::Position: return object.setLocalPosition(object.localPosition() + Vec3(step.x, step.y, 0));
    case Kind::Rotation: return object.setLocalRotation(object.localRotation() + step.x);
    case Kind::Scale: return object.setLocalScale(m_restScale * Vec2(value));
    // The other axis is left as it stands, so that scaleX and scaleY can be keyed side by side.
    case Kind::ScaleX: return object.setLocalScale({m_restScale.x * value.x, object.localScale().y});
    case Kind::ScaleY: return object.setLocalScale({object.localScale().x, m_restScale.y * value.x});
    case Kind::Active: return object.setActive(value.x > 0);
    case Kind::Float: *static_cast<float*>(m_field) = value.x; return;
    case Kind::Vec2: *static_cast<Vec2*>(m_field) = Vec2(value); return;
    case Kind::Color: *static_cast<Color*>(m_field) = {value.x, value.y, value.z, value.w}; return;
    case Kind::Bool: *static_cast<bool*>(m_field) = value.x > 0; return;
    // The index is whole, because pose() does not blend channels that are not smooth.
    case Kind::Sprite: *static_cast<Sprite*>(m_field) = m_sprites[static_cast<size_t>(value.x)]; return;
    }
}

} // namespace engine
