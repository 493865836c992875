/*
 * Turns spreadsheet cells into numbers, strings and lists. The readers all go through toString(),
 * which alone moves the cursor, so a row is read by calling them in column order.
 */
#include "klib/core/table/TableAsset.h"

#include "klib/core/Console.h"
#include "klib/core/helper/SystemHelper.h"

namespace KLib {

namespace {

template <class T>
std::optional<T> convert(const std::string& text)
{
    if constexpr (std::same_as<T, int>)
        return parseInt(text);
    else if constexpr (std::same_as<T, float>)
        return parseFloat(text);
    else
        return text;
}

void reportBadCell(const std::string& cell, int column)
{
    Console::error("value : {0}, column {1}, {2}", cell, column, "not a number of the expected kind");
}

template <class T>
T readNumber(const TableRowAsset::Cells& cells, int& i)
{
    const std::string cell = TableRowAsset::toString(cells, i);
    // An empty cell is a plain 0 and is not logged; only text that fails to convert is.
    const std::optional<T> number = cell.empty() ? T(0) : convert<T>(cell);
    // toString() has moved the cursor on, so the cell just read is at i - 1.
    if (!number)
        reportBadCell(cell, i - 1);
    return number.value_or(0);
}

} // namespace

int TableRowAsset::toInt(const Cells& cells, int& i)
{
    return readNumber<int>(cells, i);
}

float TableRowAsset::toFloat(const Cells& cells, int& i)
{
    return readNumber<float>(cells, i);
}

std::string TableRowAsset::toString(const Cells& cells, int& i, bool checkNewLine)
{
    // The cursor moves even past the last cell, where the text is empty. A row of 3 cells thus
    // reads as 0 in a fourth, numeric column.
    const size_t column = i++;
    std::string text = column < cells.size() ? cells[column] : "";
    if (checkNewLine)
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
            text.replace(at, 2, "\n");
    return text;
}

template <class T>
std::optional<std::vector<T>> TableRowAsset::toList(const Cells& cells, char seperator, int& i)
{
    const std::string cell = toString(cells, i);
    std::vector<T> list;
    for (const std::string& piece : SystemHelper::fsplit(cell, seperator)) {
        const std::optional<T> value = convert<T>(piece);
        if (!value) {
            reportBadCell(cell, i - 1);
            // One bad piece discards the whole list: with ';' and int, "1;x;3" gives no list
            // rather than 1 and 3.
            return std::nullopt;
        }
        list.push_back(*value);
    }
    return list;
}

// The template is defined in this source file, so each element type used elsewhere has to be
// instantiated here.
template std::optional<std::vector<int>> TableRowAsset::toList(const Cells&, char, int&);
template std::optional<std::vector<float>> TableRowAsset::toList(const Cells&, char, int&);
template std::optional<std::vector<std::string>> TableRowAsset::toList(const Cells&, char, int&);

} // namespace KLib
