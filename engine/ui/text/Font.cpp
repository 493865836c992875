/*
 * Loads fonts from small JSON files and keeps them in a map by path, so that later loads of a path
 * share one parsed record. An empty font answers from a default record instead.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"

namespace engine {

struct Font::Data {
    std::string name;
    std::string family = "Noto Sans";
    int weight = 700;

    void describe(Fields& fields)
    {
        fields("family", family);
        fields("weight", weight);
    }
};

Font Font::load(std::string_view path)
{
    struct Loaded {
        std::map<std::string, Font> fonts;
    };
    // A reference into the map, so filling it fills the cache. A path that could not be read stays
    // empty and is tried again next time.
    Font& font = perRun<Loaded>().fonts[std::string(path)];
    if (!font) {
        if (const auto json = Assets::read(path, ".json")) {
            Data data = fromJson<Data>(*json);
            // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
            data.name = path.substr(path.rfind('/') + 1);
            font.m_data = std::make_shared<const Data>(std::move(data));
        }
    }
    return font;
}

const Font::Data& Font::data() const
{
    static const Data standard;
    return m_data ? *m_data : standard;
}

std::string Font::name() const
{
    return data().name;
}

const std::string& Font::family() const
{
    return data().family;
}

int Font::weight() const
{
    return data().weight;
}

void Codec<Font>::read(const Reader& in, Font& font)
{
    font = in.isNull() ? Font() : Font::load(in.string());
    if (!font && !in.isNull())
        in.fail("there is no font \"" + in.string() + "\"");
}

TextSettings& TextSettings::current()
{
    return perRun<TextSettings>();
}

} // namespace engine
