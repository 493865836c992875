#pragma once

#include "engine/system/DateTime.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// A malformed pattern, or a pattern that names an argument which was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of a composite format. It only refers to a text, so it must not outlive the call it is made for.
/// An enumeration prints its name when a function `nameOf(value)` stands beside it, and otherwise its number.
class FormatArg {
public:
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* text) : m_text(text ? text : "") {}
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(const std::string& text) : m_text(text) {}
    FormatArg(float value) : m_kind(Kind::Float), m_real(value) {}
    FormatArg(double value) : m_kind(Kind::Double), m_real(value) {}
    FormatArg(DateTime time) : m_kind(Kind::Time), m_integer(time.ticks()) {}
    FormatArg(TimeSpan span) : m_kind(Kind::Span), m_integer(span.ticks()) {}

    template <std::integral T>
    FormatArg(T value) : m_integer(static_cast<std::int64_t>(value))
    {
        if constexpr (std::same_as<T, bool>)
            m_text = value ? "True" : "False";
        else
            m_kind = std::same_as<T, char> ? Kind::Character : Kind::Integer;
    }

    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : m_integer(static_cast<std::int64_t>(value))
    {
        if constexpr (requires { nameOf(value); })
            m_text = nameOf(value);
        if (m_text.empty())
            m_kind = Kind::Integer;
    }

    std::string toText(std::string_view style) const;

private:
    enum class Kind { Text, Character, Integer, Float, Double, Time, Span };

    Kind m_kind = Kind::Text;
    std::string_view m_text;
    std::int64_t m_integer = 0;
    double m_real = 0;
};

std::string vformat(std::string_view pattern, std::span<const FormatArg> args);

/// Composite formatting, the same in every locale: "{index[,width][:style]}", with "{{" and "}}" for the braces.
/// Numbers take the styles D, F, N and X with an optional digit count, or a picture such as "#,##0" and "0.#", and
/// round halves away from zero; a float has 7 significant digits and a double 15. Dates take a DateTime pattern.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args)
{
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return vformat(pattern, {list.begin(), list.size()});
}

/// What "{0:style}" gives for the value.
inline std::string toText(const FormatArg& value, std::string_view style = {})
{
    return value.toText(style);
}

/// The text without the white space at its ends.
std::string_view trim(std::string_view text);

/// Whether the text is not empty and has only ASCII letters, digits and characters of `punctuation`.
bool isWord(std::string_view text, std::string_view punctuation);

// These read the whole text, apart from white space at its ends, and give nothing for a number out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseLong(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

} // namespace engine
