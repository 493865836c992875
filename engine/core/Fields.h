#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Keyed.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// A class lists its fields once, in `void describe(Fields& fields)`, and that list serves table rows, saved records,
// templates and animation clips. The JSON library stays behind Reader and Writer, which keeps builds quick.

namespace engine {

using Json = nlohmann::ordered_json;

class Binder;
class Fields;

/// Data that does not fit its field. The message begins with the path to that field.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What to do about a JSON member that no field has.
enum class UnknownMembers { Fail, Ignore };

/// One JSON value being read. Asking for the wrong type throws FieldError.
class Reader {
public:
    explicit Reader(const Json& json, UnknownMembers unknown = UnknownMembers::Fail, Binder* binder = nullptr)
        : m_json(json), m_unknown(unknown), m_binder(binder)
    {
    }

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool boolean() const;
    std::int64_t integer(std::int64_t min, std::int64_t max) const;
    double number() const;
    const std::string& string() const;
    /// The position of this string among `names`.
    int choice(std::initializer_list<std::string_view> names) const;
    size_t size() const;
    Reader element(size_t index) const;
    void forEachMember(const std::function<void(const std::string& name, const Reader&)>& visit) const;
    /// Fills the fields that `describe` lists. Those that the JSON lacks keep their values or take their fallback,
    /// unless this is a saved record (`savedBy`) whose version holds them.
    void record(const std::function<void(Fields&)>& describe) const;
    /// This value as a record that version `version` of a save format wrote, and the records within it: a member that
    /// its version holds and the JSON lacks is a fault.
    Reader savedBy(int version) const;

    const Json& json() const { return m_json; }
    /// The template being bound; fails when this is plain data.
    Binder& binder() const;
    [[noreturn]] void fail(std::string_view problem) const;

    /// Set by the content check, which then hears of every id that Fields::row lists.
    static inline std::function<bool(std::string_view table, int id)> rowExists;

private:
    void checkRow(std::string_view table, int id) const;
    Reader inner(const Json& json, std::string_view name, size_t index) const;
    std::string path() const;

    const Json& m_json;
    UnknownMembers m_unknown;
    Binder* m_binder;
    const Reader* m_outer = nullptr;
    int m_savedBy = 0;
    std::string_view m_name;
    size_t m_index = 0;
};

/// One JSON value being written.
class Writer {
public:
    explicit Writer(Json& json) : m_json(json) {}

    void boolean(bool value) const;
    void integer(std::int64_t value) const;
    void number(float value) const;
    void number(double value) const;
    void string(std::string_view value) const;
    void beginArray() const;
    Writer append() const;
    void beginObject() const;
    Writer member(std::string_view name) const;
    void record(const std::function<void(Fields&)>& describe) const;

private:
    Json& m_json;
};

/// How a type is read (`static void read(const Reader&, T&)`) and, if it is ever saved, written.
template <class T>
struct Codec;

/// One field with its type erased.
struct Field {
    std::string_view name;
    void* value;
    const std::type_info& type;
    void (*read)(const Reader&, void*);
    void (*write)(const Writer&, const void*);
    /// The table whose row this int names, or empty.
    std::string_view table;
    /// The first version of a save format whose records hold this member; 0 for a member of every version.
    int since = 0;
    /// What a record that lacks the member reads, and how it is set; null to keep the value it has.
    const void* fallback = nullptr;
    void (*assign)(void* value, const void* fallback) = nullptr;
};

/// A member that version `version` of a save format added to its record: a save of an earlier version lacks it, and
/// reads `fallback` instead.
template <class T>
struct Added {
    int version;
    T fallback;
};

/// A member that a save of any version may lack, and then reads `fallback`.
template <class T>
struct Optional {
    T fallback;
};

/// Visits the fields and handlers that a class lists.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        visit({name, &value, typeid(T), &readAs<T>, &writeAs<T>, {}});
    }

    /// A member of a saved record that not every save holds.
    template <class T>
    void operator()(std::string_view name, T& value, const Added<T>& added)
    {
        visit({name, &value, typeid(T), &readAs<T>, &writeAs<T>, {}, added.version, &added.fallback, &assignAs<T>});
    }
    template <class T>
    void operator()(std::string_view name, T& value, const Optional<T>& optional)
    {
        visit({name,
               &value,
               typeid(T),
               &readAs<T>,
               &writeAs<T>,
               {},
               std::numeric_limits<int>::max(),
               &optional.fallback,
               &assignAs<T>});
    }

    /// An id in a table ("Fish", "Resource", "String" ...), which the content check looks up; 0 means none.
    void row(std::string_view name, int& id, std::string_view table);

    /// An operation that a template's events and clips can call by name, with no argument or one int.
    void handler(std::string_view name, Action action);
    virtual void handler(std::string_view /*name*/, std::function<void(int)> /*action*/) {}

protected:
    virtual void visit(const Field& field) = 0;

private:
    template <class T>
    static void readAs(const Reader& in, void* value)
    {
        Codec<T>::read(in, *static_cast<T*>(value));
    }

    template <class T>
    static void assignAs(void* value, const void* fallback)
    {
        *static_cast<T*>(value) = *static_cast<const T*>(fallback);
    }

    template <class T>
    static void writeAs(const Writer& out, const void* value)
    {
        if constexpr (requires(const T& typed) { Codec<T>::write(out, typed); })
            Codec<T>::write(out, *static_cast<const T*>(value));
    }
};

template <class T>
concept Described = requires(T& value, Fields& fields)
{
    value.describe(fields);
};

template <class T>
concept Writable = requires(const Writer& out, const T& value)
{
    Codec<T>::write(out, value);
};

template <class T>
void readValue(const Reader& in, T& value)
{
    Codec<T>::read(in, value);
}

#define ENGINE_DECLARE_CODEC(Type)                                                                                     \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void read(const Reader& in, Type& value);                                                               \
        static void write(const Writer& out, const Type& value);                                                       \
    }

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
/// Null reads as the empty text; where the difference matters, use an optional string.
ENGINE_DECLARE_CODEC(std::string);
/// [x, y], {"x": .., "y": ..}, or one number for both.
ENGINE_DECLARE_CODEC(Vec2);
/// [x, y], [x, y, z] or {"x": .., "y": .., "z": ..}.
ENGINE_DECLARE_CODEC(Vec3);
/// "#rrggbb", "#rrggbbaa" or {"r": .., "g": .., "b": .., "a": ..}.
ENGINE_DECLARE_CODEC(Color);
/// [x, y, width, height].
ENGINE_DECLARE_CODEC(Rect);
#undef ENGINE_DECLARE_CODEC

template <>
struct Codec<Ease> {
    static void read(const Reader& in, Ease& value);
};

template <std::integral T>
struct Codec<T> {
    static void read(const Reader& in, T& value)
    {
        value = static_cast<T>(in.integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void write(const Writer& out, T value) { out.integer(value); }
};

/// Enumerations are integers, unless they have a codec of their own.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void read(const Reader& in, T& value) { value = static_cast<T>(in.integer(INT32_MIN, INT32_MAX)); }
    static void write(const Writer& out, T value) { out.integer(static_cast<std::int64_t>(value)); }
};

template <Described T>
struct Codec<T> {
    static void read(const Reader& in, T& value)
    {
        if (!in.isNull())
            in.record([&](Fields& fields) { value.describe(fields); });
    }
    static void write(const Writer& out, const T& value)
    {
        out.record([&](Fields& fields) { const_cast<T&>(value).describe(fields); });
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void read(const Reader& in, std::vector<T>& list)
    {
        list.clear();
        list.resize(in.isNull() ? 0 : in.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const Reader element = in.element(i);
            // A record that stands alone may be null, meaning none; in a list a null would read as a made-up entry.
            if constexpr (Described<T>)
                if (element.isNull())
                    element.fail("must be an object");
            readValue(element, list[i]);
        }
    }
    static void write(const Writer& out, const std::vector<T>& list) requires Writable<T>
    {
        out.beginArray();
        for (const T& item : list)
            Codec<T>::write(out.append(), item);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void read(const Reader& in, std::optional<T>& value)
    {
        value.reset();
        if (!in.isNull())
            readValue(in, value.emplace());
    }
    static void write(const Writer& out, const std::optional<T>& value) requires Writable<T>
    {
        if (value)
            Codec<T>::write(out, *value);
    }
};

template <Described T>
struct Codec<std::shared_ptr<T>> {
    static void read(const Reader& in, std::shared_ptr<T>& value)
    {
        value = in.isNull() ? nullptr : std::make_shared<T>();
        if (value)
            readValue(in, *value);
    }
    static void write(const Writer& out, const std::shared_ptr<T>& value)
    {
        if (value)
            Codec<T>::write(out, *value);
    }
};

namespace detail {
int parseKey(const Reader& in, const std::string& name);
}

/// A JSON object whose member names are the keys: texts, or whole numbers in decimal.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void read(const Reader& in, OrderedMap<Key, T>& map)
    {
        map.clear();
        if (in.isNull())
            return;
        in.forEachMember([&](const std::string& name, const Reader& member) {
            if constexpr (std::same_as<Key, std::string>)
                readValue(member, map[name]);
            else
                readValue(member, map[static_cast<Key>(detail::parseKey(member, name))]);
        });
    }
    static void write(const Writer& out, const OrderedMap<Key, T>& map) requires Writable<T>
    {
        out.beginObject();
        for (const auto& [key, value] : map) {
            if constexpr (std::same_as<Key, std::string>)
                Codec<T>::write(out.member(key), value);
            else
                Codec<T>::write(out.member(std::to_string(static_cast<int>(key))), value);
        }
    }
};

/// [[position, value], ...] in ascending order, or one value for all positions.
template <class T>
struct Codec<Keyed<T>> {
    static void read(const Reader& in, Keyed<T>& value)
    {
        value.keys.assign(in.isArray() ? in.size() : 1, {});
        if (!in.isArray())
            return readValue(in, value.keys[0].second);
        for (size_t i = 0; i < value.keys.size(); ++i) {
            const Reader key = in.element(i);
            readValue(key.element(0), value.keys[i].first);
            readValue(key.element(1), value.keys[i].second);
            if (i > 0 && value.keys[i].first < value.keys[i - 1].first)
                key.fail("keys must ascend");
        }
    }
};

/// How deeply the lists and objects of a JSON text may nest; the game's own texts stay far below this.
inline constexpr int MaxJsonDepth = 128;

/// Parses `text` and hands its root to `read`. Malformed JSON throws FieldError too, as does JSON nested deeper than
/// MaxJsonDepth.
void readJson(std::string_view text, UnknownMembers unknown, const std::function<void(const Reader&)>& read);
/// The compact JSON text of what `write` writes.
std::string writeJson(const std::function<void(const Writer&)>& write);

template <class T>
T fromJson(std::string_view text, UnknownMembers unknown = UnknownMembers::Fail)
{
    T value{};
    readJson(text, unknown, [&](const Reader& in) { readValue(in, value); });
    return value;
}

template <class T>
std::string toJson(const T& value)
{
    return writeJson([&](const Writer& out) { Codec<T>::write(out, value); });
}

} // namespace engine
