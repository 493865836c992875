/*
 * Saves records as JSON files and fetches the JSON text from which the Deserializer template
 * builds them.
 */
#include "klib/core/data/Serializer.h"

#include "engine/core/Assets.h"
#include "engine/system/Files.h"
#include "klib/core/Console.h"

namespace KLib {

void Serializer::write(const std::string& filename, const SerializeData& data)
{
    if (!Console::assertThat(!filename.empty()))
        throw std::invalid_argument("The file name is empty");
    writeFileAtomically(filename, toJson(data));
}

std::optional<std::string> Deserializer::readText(std::string_view filename)
{
    // This check just logs and the read goes on, whereas write throws on an empty name.
    Console::assertThat(!filename.empty());
    std::optional<std::string> text = Assets::read(filename, ".json");
    if (!text)
        Console::error("Failed Deserializer, not exist {0}", filename);
    return text;
}

} // namespace KLib
