#pragma once

#include "klib/core/data/SerializeData.h"

namespace KLib {

/// Writes a record to a file as JSON.
class Serializer {
public:
    virtual ~Serializer() = default;

    /// Throws when the file cannot be written.
    virtual void write(const std::string& filename, const SerializeData& data);
};

/// Reads a record from a JSON text asset.
class Deserializer {
public:
    /// Nothing when there is no such asset; throws FieldError when its text does not fit.
    template <class T>
    std::optional<T> read(std::string_view filename)
    {
        const std::optional<std::string> text = readText(filename);
        return text ? std::optional(fromJson<T>(*text, UnknownMembers::Ignore)) : std::nullopt;
    }

private:
    static std::optional<std::string> readText(std::string_view filename);
};

} // namespace KLib
