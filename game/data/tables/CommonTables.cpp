/*
 * Describes the columns of the common and resource rows, reads a common value as both an int and a
 * float, and joins asset paths.
 */
#include "game/data/tables/CommonTables.h"

#include "engine/system/Format.h"

void CommonRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("value", value);
}

void CommonRow::initialize()
{
    // The two parses are independent: a text that only one accepts keeps that number, and the
    // other logs an error and becomes 0.
    const auto orZero = [this](auto parsed, const char* problem) {
        if (!parsed)
            Console::error("string value change error : {0}, {1}", value, problem);
        return parsed.value_or(0);
    };
    m_intValue = orZero(parseInt(value), "not a whole number");
    m_floatValue = orZero(parseFloat(value), "not a number");
}

void ResourceRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("path", path);
    fields("fileName", fileName);
}

std::string ResourceRow::fullPath() const
{
    // "fish" and "fish/" with "cod" both give "fish/cod"; an empty path gives "cod", without a
    // leading slash.
    return path.empty() || path.ends_with('/') ? path + fileName : path + '/' + fileName;
}
