#include "services/local/SavedGameFile.h"

#include "engine/system/Format.h"

namespace services {

SavedGameFile SavedGameFile::parse(std::string_view bytes)
{
    const std::string_view header = bytes.substr(0, bytes.find('\n'));
    auto file = engine::fromJson<SavedGameFile>(header);
    file.data = bytes.substr(std::min(header.size() + 1, bytes.size()));
    // A line break or blank that an editor or a copy added after the data belongs to none of it.
    if (file.size >= 0 && std::ssize(file.data) > file.size &&
        engine::trim(std::string_view(file.data).substr(file.size)).empty())
        file.data.resize(file.size);
    if (std::ssize(file.data) != file.size)
        throw engine::FieldError("the data has the wrong length");
    return file;
}

std::string SavedGameFile::text() const
{
    return engine::toJson(*this) + '\n' + data;
}

void SavedGameFile::describe(engine::Fields& fields)
{
    fields("playedTime", playedTime);
    fields("description", description);
    fields("size", size);
}

} // namespace services
