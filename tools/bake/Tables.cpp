/*
 * Writes the data tables and the string table in encrypted form. The cipher is read first, and
 * without it no table is made. Files of rows are checked and encrypted one by one, while the
 * languages' files are parsed in parallel and then joined by id into a single table.
 */
#include "tools/bake/Tables.h"

#include "engine/system/Format.h"
#include "game/shell/text/Languages.h"
#include "klib/core/data/AES.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>

namespace bake {

namespace {

using nlohmann::json;

/// The columns of the string table, which the game takes by position.
constexpr std::span Languages = AllLanguages;
// The enum value serves as an index into Languages, so English must stand at that position there.
constexpr auto English = static_cast<size_t>(eLanguage::En);

using Texts = std::map<int, std::string>;

struct Cipher {
    std::string key, iv;

    std::string encode(std::string_view text) const { return KLib::AES::Encode(text, iv, key); }
};

Cipher parseCipher(const std::string& text)
{
    const json settings = json::parse(text);
    const Cipher cipher{settings.at("key"), settings.at("iv")};
    // Tried on a tiny text, so that an unusable key or iv is reported once, against the settings
    // file, and not for each table.
    if (cipher.encode("[]").empty())
        throw std::runtime_error("key and iv must be the Base64 of 32 and 16 bytes");
    return cipher;
}

Texts parseTexts(const std::string& source)
{
    const json object = json::parse(source);
    if (!object.is_object())
        throw std::runtime_error("expected an object of ids and texts");
    Texts texts;
    for (const auto& [name, text] : object.items()) {
        const std::optional<int> id = engine::parseInt(name);
        if (!id || !text.is_string())
            throw std::runtime_error('"' + name + "\": expected a whole number with a text");
        texts[*id] = text;
    }
    return texts;
}

// The English ids decide the rows, in ascending order. A language that lacks an id gets the
// English text there, and an id that English lacks gives no row.
std::string stringTable(Workshop& workshop)
{
    // Each task fills only the column of its own language. As the files must lie directly in
    // Strings, no two share a name, and the threads need no lock here.
    std::array<Texts, Languages.size()> columns;
    const std::vector<Path> sources = workshop.sources("Strings", ".json");
    inParallel(sources.size(), [&](size_t i) {
        workshop.attempt(sources[i], [&] {
            const auto language = std::ranges::find(Languages, sources[i].stem().string(), &LanguageEntry::name);
            if (language == Languages.end() || sources[i].parent_path() != "Strings")
                throw std::runtime_error("not the name of a language");
            columns[language - Languages.begin()] = parseTexts(workshop.read(sources[i]));
        });
    });

    std::string table;
    for (const auto& [id, english] : columns[English]) {
        // Only the first row goes without a leading comma and line break.
        table += (table.empty() ? "{\"id\":" : ",\n{\"id\":") + std::to_string(id);
        for (size_t column = 0; column < Languages.size(); ++column) {
            const auto own = columns[column].find(id);
            table.append(",\"").append(Languages[column].name).append("\":");
            // dump adds the quotes and escapes what the text contains, so the pieces joined by
            // hand remain valid JSON.
            table += json(own == columns[column].end() ? english : own->second).dump();
        }
        table += '}';
    }
    return '[' + table + ']';
}

} // namespace

void bakeTables(Workshop& workshop)
{
    const Path cipherFile = "Settings/Cipher.json";
    Cipher cipher;
    if (!workshop.attempt(cipherFile, [&] { cipher = parseCipher(workshop.read(cipherFile)); }))
        return;

    for (const Path& source : workshop.sources("Table", ".json"))
        workshop.attempt(source, [&] {
            // Parsing only checks the shape; what gets encrypted is the text exactly as it was
            // read.
            const std::string text = workshop.read(source);
            if (!json::parse(text).is_array())
                throw std::runtime_error("expected an array of rows");
            workshop.write(Path(source).replace_extension(".txt"), cipher.encode(text));
        });
    // Runs outside any attempt of its own, so a failure to write is caught by the one in
    // bakeContent.
    workshop.write("Table/StringTable.txt", cipher.encode(stringTable(workshop)));
}

} // namespace bake
