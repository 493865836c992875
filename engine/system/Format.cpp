/*
 * Fills the items of a pattern, such as "{0,8:N2}", and converts numbers to text and back. vformat
 * finds each item, itemText splits it and pads the result, and FormatArg::toText chooses the
 * conversion by the argument's kind. A number with a style, hexadecimal aside, is split into
 * decimal digits by toDecimal, while parsePicture turns the style into a Picture; layOut then
 * joins the two. A malformed item or an unknown number style ends in a FormatError.
 */
#include "engine/system/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr auto NotFound = std::string_view::npos;
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// Bounds both item widths and digit counts, so that a short pattern cannot ask for an enormous
// text.
constexpr int MaxWidth = 999;

/// A number as the decimal digits that it prints with, so that rounding agrees with what a reader sees.
struct Decimal {
    bool negative = false;
    // May be empty or start with zeros until layOut has tidied it.
    std::string whole;
    std::string fraction;
};

/// How a number is laid out.
struct Picture {
    std::size_t minWhole = 1;
    // Digits between the minimum and the maximum are shown only as far as the last one that is not
    // zero.
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
    bool grouped = false;
    std::string_view prefix = {};
    std::string_view suffix = {};
};

Decimal toDecimal(std::int64_t value)
{
    // The sign is cut from the text instead of negating the value, because the lowest 64-bit
    // integer has no positive counterpart.
    return {value < 0, std::to_string(value).substr(value < 0 ? 1 : 0), ""};
}

Decimal toDecimal(double value, int significant)
{
    // The scientific form gives exactly the significant digits and the place of the point. With 7
    // digits, 1234.5 prints as "1.234500e+03": the digits are "1234500", the point comes after 3 +
    // 1 = 4 of them, and the parts are "1234" and "500".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits = scientific[0] + scientific.substr(2, exponentAt - 2);
    int point = *parseInt(scientific.substr(exponentAt + 1)) + 1;
    // Small numbers need zeros between the point and their first digit: 0.05 has the exponent -2,
    // so point is -1 and one zero goes in front.
    if (point < 0) {
        digits.insert(0, -point, '0');
        point = 0;
    }
    // A large number can have more whole places than significant digits; the rest become zeros.
    digits.resize(std::max<std::size_t>(digits.size(), point), '0');
    return {value < 0, digits.substr(0, point), digits.substr(point)};
}

void roundTo(Decimal& number, std::size_t places)
{
    // Only the first dropped digit decides, and a 5 rounds away from zero. As these are decimal
    // digits, 2.675 gives 2.68 at two places, although its binary value lies slightly below.
    bool carry = number.fraction.size() > places && number.fraction[places] >= '5';
    number.fraction.resize(places, '0');
    // The carry runs from the last fraction digit into the whole part. 9.996 at two places turns
    // "99" into "00" and "9" into "0", and the carry left over puts a 1 in front: 10.00.
    for (std::string* part : {&number.fraction, &number.whole}) {
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }
    if (carry)
        number.whole.insert(0, 1, '1');
}

std::string layOut(Decimal number, const Picture& picture)
{
    roundTo(number, picture.maxFraction);
    auto& [negative, whole, fraction] = number;
    // When a part is all zeros the search gives npos, which erases the whole part here and wraps
    // to 0 in the next line, so both end up empty.
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // Tested after rounding, so that -0.001 at two places prints "0.00" without a minus.
    const bool isZero = whole.empty() && fraction.empty();

    fraction.resize(std::max(fraction.size(), picture.minFraction), '0');
    if (whole.size() < picture.minWhole)
        whole.insert(0, picture.minWhole - whole.size(), '0');
    // Works from the right, so the positions still to come do not shift: 1234567 becomes
    // "1234,567", then "1,234,567". Zeros added for the minimum width are grouped too.
    for (std::size_t end = whole.size(); picture.grouped && end > 3; end -= 3)
        whole.insert(end - 3, 1, ',');
    return fmt::format("{}{}{}{}{}{}", negative && !isZero ? "-" : "", picture.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, picture.suffix);
}

/// The digit count of a one-letter style such as "N" or "D2"; nothing when the style is not that letter's.
std::optional<std::size_t> digitCount(std::string_view style, std::string_view letters, std::size_t byDefault)
{
    // The style must not be empty; integerText and realText deal with that case before they get
    // here.
    if (letters.find(style.front()) == NotFound)
        return std::nullopt;
    if (style.size() == 1)
        return byDefault;
    const auto count = parseInt(style.substr(1));
    // A bad count also gives nothing, so parsePicture goes on to read the style as a picture:
    // "D1x" has no '#', '0' or point and ends as an error.
    return count && *count >= 0 && *count <= MaxWidth ? std::optional<std::size_t>(*count) : std::nullopt;
}

Picture parsePicture(std::string_view style)
{
    if (const auto count = digitCount(style, "Dd", 1))
        return {.minWhole = std::max<std::size_t>(*count, 1)};
    if (const auto count = digitCount(style, "Ff", 2))
        return {.minFraction = *count, .maxFraction = *count};
    if (const auto count = digitCount(style, "Nn", 2))
        return {.minFraction = *count, .maxFraction = *count, .grouped = true};

    const std::size_t begin = style.find_first_of("#0.");
    if (begin == NotFound)
        throw FormatError(fmt::format("Unknown number format \"{}\"", style));
    // The body is the first unbroken stretch of picture characters, and the text around it is
    // kept. "+#,##0.00 pts" has the prefix "+", the body "#,##0.00" and the suffix " pts", so
    // 1234.5 gives "+1,234.50 pts".
    const std::string_view body = style.substr(begin, style.find_first_not_of("#0.,", begin) - begin);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return {.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minFraction = fraction.rfind('0') + 1,
            .maxFraction = fraction.size(),
            .grouped = whole.find(',') != NotFound,
            .prefix = style.substr(0, begin),
            .suffix = style.substr(begin + body.size())};
}

std::string integerText(std::int64_t value, std::string_view style)
{
    if (style.empty())
        return std::to_string(value);
    // In hexadecimal the count is a total width that includes the minus sign, whereas D counts
    // digits alone: -10 gives "-A" for X2 but "-10" for D2.
    if (const auto count = digitCount(style, "X", 1))
        return fmt::format("{:0{}X}", value, *count);
    if (const auto count = digitCount(style, "x", 1))
        return fmt::format("{:0{}x}", value, *count);
    return layOut(toDecimal(value), parsePicture(style));
}

std::string realText(double value, int significant, std::string_view style)
{
    // NaN and the infinities have no digits for toDecimal to split, so they leave before any style
    // is read.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Zero is handled apart because negative zero would otherwise print as "-0".
    if (style.empty())
        return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
    return layOut(toDecimal(value, significant), parsePicture(style));
}

/// The text of one "index[,width][:style]"; nothing when it is malformed.
std::optional<std::string> itemText(std::string_view item, std::span<const FormatArg> args)
{
    // The style is cut off first, so that a comma in it, as in "0:#,##0", is not taken for the one
    // before a width.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::size_t comma = head.find(',');
    const auto index = parseInt(head.substr(0, comma));
    const auto width = comma == NotFound ? 0 : parseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -MaxWidth || *width > MaxWidth)
        return std::nullopt;

    std::string text = args[*index].toText(item.substr(std::min(head.size() + 1, item.size())));
    // A positive width puts the blanks in front and a negative one behind: "5" becomes "  5" for 3
    // and "5  " for -3. Longer text is never cut.
    if (const auto padding = std::abs(*width) - std::ssize(text); padding > 0)
        text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

template <class T>
std::optional<T> parseWhole(std::string_view text)
{
    text = trim(text);
    // from_chars takes a minus but no plus, so one plus is removed; "+-5" keeps its plus and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit the type: "12px" gives nothing, and neither does
    // a value out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string FormatArg::toText(std::string_view style) const
{
    switch (m_kind) {
    // Text, characters and spans ignore the style. For a time it is a DateTime pattern, and
    // m_integer holds the ticks.
    case Kind::Text: break;
    case Kind::Character: return std::string(1, static_cast<char>(m_integer));
    case Kind::Integer: return integerText(m_integer, style);
    case Kind::Float: return realText(m_real, FloatDigits, style);
    case Kind::Double: return realText(m_real, DoubleDigits, style);
    case Kind::Time: return style.empty() ? DateTime(m_integer).toString() : DateTime(m_integer).toString(style);
    case Kind::Span: return TimeSpan(m_integer).toString();
    }
    return std::string(m_text);
}

std::string vformat(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            text += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            text += pattern[++at];
        } else {
            // A lone '}' takes the same path to the error as a '{' that is never closed.
            const std::size_t close = c == '{' ? pattern.find('}', at) : NotFound;
            const auto item = close == NotFound ? std::nullopt : itemText(pattern.substr(at + 1, close - at - 1), args);
            if (!item)
                throw FormatError(fmt::format("Bad format \"{}\" for {} arguments", pattern, args.size()));
            text += *item;
            // The loop's own step then moves past the closing brace.
            at = close;
        }
    }
    return text;
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // In a text of blanks alone the search finds nothing, so min limits the cut to the text's
    // length and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

bool isWord(std::string_view text, std::string_view punctuation)
{
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        // The explicit ASCII ranges keep the answer independent of the locale, and bytes of
        // accented letters fail unless listed in punctuation.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               punctuation.find(c) != NotFound;
    });
}

std::optional<int> parseInt(std::string_view text)
{
    return parseWhole<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text)
{
    return parseWhole<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text)
{
    const auto value = parseWhole<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace engine
