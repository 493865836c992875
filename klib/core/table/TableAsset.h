#pragma once

#include "klib/core/Prelude.h"

namespace KLib {

/// A row built from the cells of a spreadsheet. Each reader takes the cell at the cursor `i` and moves the cursor on;
/// a cell that cannot be converted is logged and reads as 0, or as no list.
class TableRowAsset {
public:
    using Cells = std::vector<std::string>;

    virtual ~TableRowAsset() = default;

    virtual void describe(Fields& fields) { fields("id", id); }
    /// An override calls this first and then reads its own cells in order.
    virtual void parse(const Cells& cells, int& i) { id = toInt(cells, i); }

    static int toInt(const Cells& cells, int& i);
    static float toFloat(const Cells& cells, int& i);
    static bool toBool(const Cells& cells, int& i) { return toInt(cells, i) != 0; }
    /// With `checkNewLine`, a backslash and an n become a line feed.
    static std::string toString(const Cells& cells, int& i, bool checkNewLine = false);
    /// T is int, float or std::string.
    template <class T>
    static std::optional<std::vector<T>> toList(const Cells& cells, char seperator, int& i);

    int id = 0;
};

/// The rows of a table as an asset of their own.
template <class T>
struct TableAsset {
    void describe(Fields& fields) { fields("rows", rows); }

    std::vector<T> rows;
};

} // namespace KLib
