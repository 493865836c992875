/*
 * Reads records from JSON and writes them back, guided by the list of fields that a record
 * describes through `Fields`. `record` runs that description with an `EachField`, which hands each
 * field to a reading or writing step, and the codecs turn single values into JSON and back. A
 * reader points to the reader it came from, so that a fault can name its full path; the outer one
 * must therefore outlive the inner. Faults are thrown as `FieldError`. `readJson` and `writeJson`
 * own the JSON tree, so the readers and writers they hand out are good only during the call.
 */
#include "engine/core/Fields.h"

#include "engine/system/Format.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {

/// Hands each listed field to a function.
class EachField final : public Fields {
public:
    explicit EachField(std::function<void(const Field&)> action) : m_action(std::move(action)) {}

private:
    void visit(const Field& field) override { m_action(field); }

    std::function<void(const Field&)> m_action;
};

// One lasting null, so that a reader made for an absent member has something to refer to.
const Json& nullJson()
{
    static const Json null;
    return null;
}

/// Reads floats from a list, of which the first `required` must be there, or from an object by their names.
void readFloats(const Reader& in, size_t required, std::initializer_list<std::pair<std::string_view, float*>> slots)
{
    if (!in.isArray()) {
        return in.record([&](Fields& fields) {
            for (const auto& [name, value] : slots)
                fields(name, *value);
        });
    }
    if (in.size() < required || in.size() > slots.size())
        in.fail("has the wrong number of elements");
    // Slots beyond the end of a shorter list keep the value they had.
    for (size_t i = 0; i < in.size(); ++i)
        readValue(in.element(i), *slots.begin()[i].second);
}

void writeFloats(const Writer& out, std::initializer_list<std::pair<std::string_view, float>> members)
{
    // `member` turns a fresh null into an object, so no `beginObject` is needed.
    for (const auto& [name, value] : members)
        out.member(name).number(value);
}

/// Whether the lists and objects of a JSON text nest deeper than MaxJsonDepth; brackets inside strings do not count.
bool nestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool isInString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                isInString = false;
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

bool Reader::isNull() const
{
    return m_json.is_null();
}

bool Reader::isNumber() const
{
    return m_json.is_number();
}

bool Reader::isString() const
{
    return m_json.is_string();
}

bool Reader::isArray() const
{
    return m_json.is_array();
}

bool Reader::boolean() const
{
    if (!m_json.is_boolean())
        fail("must be true or false");
    return m_json.get<bool>();
}

std::int64_t Reader::integer(std::int64_t min, std::int64_t max) const
{
    const double approximate = number();
    // Finds values outside the signed 64-bit range before the conversions below, which could not
    // hold them: an unsigned 2^63 would turn negative, and a float of that size has no defined
    // result. The `||` further down keeps those conversions from running then.
    const bool tooLarge = m_json.is_number_unsigned() ? m_json.get<std::uint64_t>() > INT64_MAX
                                                      : m_json.is_number_float() && std::abs(approximate) >= 0x1p63;
    if (approximate != std::trunc(approximate))
        fail("must be a whole number");
    if (tooLarge || m_json.get<std::int64_t>() < min || m_json.get<std::int64_t>() > max)
        fail("is out of range");
    // Taken from the JSON again and not from `approximate`, as a double cannot hold every integer
    // above 2^53: 9007199254740993 would become 9007199254740992.
    return m_json.get<std::int64_t>();
}

double Reader::number() const
{
    if (!m_json.is_number())
        fail("must be a number");
    return m_json.get<double>();
}

const std::string& Reader::string() const
{
    if (!m_json.is_string())
        fail("must be a text");
    return m_json.get_ref<const std::string&>();
}

int Reader::choice(std::initializer_list<std::string_view> names) const
{
    // The result is the position in `names`: with "left" and "right" to choose from, the text
    // "right" gives 1.
    const auto found = std::ranges::find(names, string());
    if (found != names.end())
        return static_cast<int>(found - names.begin());
    std::string problem = "must be one of";
    for (const std::string_view name : names)
        problem.append(" \"").append(name).append("\"");
    fail(problem);
}

size_t Reader::size() const
{
    if (!m_json.is_array())
        fail("must be a list");
    return m_json.size();
}

Reader Reader::element(size_t index) const
{
    if (index >= size())
        fail("has too few elements");
    return inner(m_json[index], {}, index);
}

void Reader::forEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const
{
    if (!m_json.is_object())
        fail("must be an object");
    for (const auto& [name, value] : m_json.get_ref<const Json::object_t&>())
        visit(name, inner(value, name, 0));
}

void Reader::record(const std::function<void(Fields&)>& describe) const
{
    if (!m_json.is_object())
        fail("must be an object");
    const auto& members = m_json.get_ref<const Json::object_t&>();
    // One mark for each member, by its position. This needs an object type whose members can be
    // indexed, as `members.begin()[i]` below does too.
    std::vector<bool> used(members.size());

    // One bad field does not keep the others from being read; all faults are reported together, one a line.
    std::string faults;
    const auto attempt = [&faults](const auto& step) {
        try {
            step();
        } catch (const FieldError& error) {
            faults.append(faults.empty() ? "" : "\n").append(error.what());
        }
    };

    EachField reading([&](const Field& field) {
        const auto member = std::ranges::find(members, field.name, [](auto& m) { return std::string_view(m.first); });
        if (member == members.end()) {
            // A missing field is a fault only when the version that saved the record already had
            // it: in a record saved by 3, a field since 2 must be there, but one since 4 takes its
            // fallback, or keeps its value if it has none. With `m_savedBy` at 0, no missing field
            // is a fault.
            if (m_savedBy > 0 && field.since <= m_savedBy)
                attempt([&] { inner(nullJson(), field.name, 0).fail("is missing"); });
            else if (field.fallback)
                field.assign(field.value, field.fallback);
            return;
        }
        // Set before the read, so that a field with a bad value is not reported as unknown as
        // well.
        used[member - members.begin()] = true;
        attempt([&] {
            const Reader in = inner(member->second, field.name, 0);
            field.read(in, field.value);
            // The cast needs an int behind a field that names a table, as `Fields::row` sets up.
            if (!field.table.empty())
                in.checkRow(field.table, *static_cast<int*>(field.value));
        });
    });
    describe(reading);

    for (size_t i = 0; m_unknown == UnknownMembers::Fail && i < used.size(); ++i) {
        const auto& [name, value] = members.begin()[i];
        if (!used[i])
            attempt([&] { inner(value, name, 0).fail("unknown field"); });
    }
    if (!faults.empty())
        throw FieldError(faults);
}

void Reader::checkRow(std::string_view table, int id) const
{
    // Row 0 passes without a look at the table, and without a `rowExists` function nothing is
    // checked.
    if (id != 0 && rowExists && !rowExists(table, id))
        fail(format("the {0} table has no row {1}", table, id));
}

Binder& Reader::binder() const
{
    if (!m_binder)
        fail("can only be set by a template");
    return *m_binder;
}

void Reader::fail(std::string_view problem) const
{
    const std::string where = path();
    // At the outermost reader the path is empty, and the message is the problem alone.
    throw FieldError(where + (where.empty() ? "" : ": ") + std::string(problem));
}

Reader Reader::savedBy(int version) const
{
    Reader reader = *this;
    reader.m_savedBy = version;
    return reader;
}

Reader Reader::inner(const Json& json, std::string_view name, size_t index) const
{
    // The inner reader takes over the settings of this one, so that the saving version, for one,
    // holds at every depth.
    Reader reader(json, m_unknown, m_binder);
    reader.m_savedBy = m_savedBy;
    reader.m_outer = this;
    reader.m_name = name;
    reader.m_index = index;
    return reader;
}

std::string Reader::path() const
{
    if (!m_outer)
        return {};
    // Built from the outermost reader inwards: the member `volume` of the third element in a list
    // `sounds` gives "sounds[2].volume".
    const std::string outer = m_outer->path();
    if (m_outer->isArray())
        return outer + '[' + std::to_string(m_index) + ']';
    return outer + (outer.empty() ? "" : ".") + std::string(m_name);
}

void Writer::boolean(bool value) const
{
    m_json = value;
}

void Writer::integer(std::int64_t value) const
{
    m_json = value;
}

void Writer::number(float value) const
{
    // By way of its shortest decimal form, so that 0.1f is written as 0.1 and not as the double that it really is.
    char text[32];
    double shortest = 0;
    // Infinity and NaN also go through as text and reach the overload for doubles, which writes 0.
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, shortest);
    number(shortest);
}

void Writer::number(double value) const
{
    // JSON has no word for infinity or NaN, and a null in their place would make the whole record unreadable.
    m_json = std::isfinite(value) ? value : 0.0;
}

void Writer::string(std::string_view value) const
{
    m_json = value;
}

void Writer::beginArray() const
{
    // Without this, a list with no elements would be written as null.
    m_json = Json::array();
}

Writer Writer::append() const
{
    // The new writer refers into the list, which may move its elements when it grows, so one
    // element must be finished before the next is appended.
    return Writer(m_json.emplace_back());
}

void Writer::beginObject() const
{
    m_json = Json::object();
}

Writer Writer::member(std::string_view name) const
{
    return Writer(m_json[std::string(name)]);
}

void Writer::record(const std::function<void(Fields&)>& describe) const
{
    // Makes a record without fields come out as {} and not as null.
    beginObject();
    EachField writing([this](const Field& field) { field.write(member(field.name), field.value); });
    describe(writing);
}

void Fields::row(std::string_view name, int& id, std::string_view table)
{
    visit({name, &id, typeid(int), &readAs<int>, &writeAs<int>, table});
}

void Fields::handler(std::string_view name, Action action)
{
    // The number that a caller passes is dropped.
    handler(name, std::function<void(int)>([action = std::move(action)](int) { action(); }));
}

void Codec<bool>::read(const Reader& in, bool& value)
{
    value = in.boolean();
}

void Codec<bool>::write(const Writer& out, const bool& value)
{
    out.boolean(value);
}

void Codec<float>::read(const Reader& in, float& value)
{
    // The limit lies just above the largest float, about 3.40282347e38, so that its shortest
    // decimal form, 3.4028235e38, can be read back.
    if (std::abs(in.number()) > 3.4028236e38)
        in.fail("is out of range");
    value = static_cast<float>(in.number());
}

void Codec<float>::write(const Writer& out, const float& value)
{
    out.number(value);
}

void Codec<double>::read(const Reader& in, double& value)
{
    value = in.number();
}

void Codec<double>::write(const Writer& out, const double& value)
{
    out.number(value);
}

void Codec<std::string>::read(const Reader& in, std::string& value)
{
    value = in.isNull() ? std::string() : in.string();
}

void Codec<std::string>::write(const Writer& out, const std::string& value)
{
    out.string(value);
}

void Codec<Vec2>::read(const Reader& in, Vec2& value)
{
    if (in.isNumber())
        value = Vec2(static_cast<float>(in.number()));
    else
        readFloats(in, 2, {{"x", &value.x}, {"y", &value.y}});
}

void Codec<Vec2>::write(const Writer& out, const Vec2& value)
{
    writeFloats(out, {{"x", value.x}, {"y", value.y}});
}

void Codec<Vec3>::read(const Reader& in, Vec3& value)
{
    // Cleared first, since a list may leave z out: [3, 4] gives (3, 4, 0) whatever was there
    // before.
    value = Vec3(0);
    readFloats(in, 2, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

void Codec<Vec3>::write(const Writer& out, const Vec3& value)
{
    writeFloats(out, {{"x", value.x}, {"y", value.y}, {"z", value.z}});
}

void Codec<Color>::read(const Reader& in, Color& value)
{
    // A list of three leaves the alpha as it was.
    if (!in.isString())
        return readFloats(in, 3, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
    const auto color = Color::parse(in.string());
    if (!color)
        in.fail("must be #rrggbb or #rrggbbaa");
    value = *color;
}

void Codec<Color>::write(const Writer& out, const Color& value)
{
    writeFloats(out, {{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

void Codec<Rect>::read(const Reader& in, Rect& value)
{
    readFloats(in, 4, {{"x", &value.x}, {"y", &value.y}, {"width", &value.width}, {"height", &value.height}});
}

void Codec<Rect>::write(const Writer& out, const Rect& value)
{
    writeFloats(out, {{"x", value.x}, {"y", value.y}, {"width", value.width}, {"height", value.height}});
}

void Codec<Ease>::read(const Reader& in, Ease& value)
{
    const auto ease = parseEase(in.string());
    if (!ease)
        in.fail("unknown ease \"" + in.string() + '"');
    value = *ease;
}

int detail::parseKey(const Reader& in, const std::string& name)
{
    // JSON allows only texts as keys, so the number 12 arrives here as "12".
    const auto key = parseInt(name);
    if (!key)
        in.fail("the key must be a whole number");
    return *key;
}

void readJson(std::string_view text, UnknownMembers unknown, const std::function<void(const Reader&)>& read)
{
    // Deeper texts would overflow the stack in parsing, reading or freeing, so they are refused before any of that.
    if (nestsTooDeep(text))
        throw FieldError(format("nests deeper than {0} levels", MaxJsonDepth));
    Json json;
    // Only the parsing is inside the `try`: its exceptions become `FieldError`, while those of
    // `read` pass through unchanged.
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        throw FieldError(error.what());
    }
    read(Reader(json, unknown));
}

std::string writeJson(const std::function<void(const Writer&)>& write)
{
    Json json;
    write(Writer(json));
    // All on one line. Bytes that are not valid UTF-8 are replaced, where the default setting
    // would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine
