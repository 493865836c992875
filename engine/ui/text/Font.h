#pragma once

#include "engine/core/Fields.h"

namespace engine {

/// A font resource: a small file that names an installed family. Cheap to copy; an empty one tests false and stands
/// for the default, bold Noto Sans. As a field it is a resource path.
class Font {
public:
    /// The font at a resource path, or an empty one.
    static Font load(std::string_view path);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Font&) const = default;
    /// The last element of the path; empty for the default.
    std::string name() const;
    const std::string& family() const;
    /// 400 is regular, 700 bold.
    int weight() const;

private:
    struct Data;

    const Data& data() const;

    std::shared_ptr<const Data> m_data;
};

template <>
struct Codec<Font> {
    static void read(const Reader& in, Font& font);
};

/// What the engine needs to know about the game's language.
struct TextSettings {
    static TextSettings& current();

    /// Gives the text of a label's `textId`. Without it such a label shows "#<id>".
    std::function<std::string(int id)> lookUp;
    /// A tag such as "en", "ja", "zh-cn" or "zh-tw": it chooses among the regional forms of Han characters.
    std::string language = "en";
    /// How a store in that language writes a price in US dollars: "{0}" is the amount, such as "${0}" or "{0} $".
    std::string dollars = "${0}";
    /// What stands before a price's cents, such as "." or ",".
    std::string decimal = ".";
};

} // namespace engine
