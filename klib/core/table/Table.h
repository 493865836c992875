#pragma once

#include "klib/core/Prelude.h"
#include "klib/core/resource/AsyncOperation.h"

#include <unordered_map>

namespace KLib {

class TableRowAsset;

/// Base of every row. A row class lists its members in `describe`, after calling this one.
class TableRow {
public:
    virtual ~TableRow() = default;

    virtual void describe(Fields& fields) { fields("id", id); }
    /// Called once the row is read, to derive values from its fields.
    virtual void initialize() {}
    /// Fills the row when its table is loaded from a TableAsset.
    virtual void initializeFrom(const TableRowAsset&) {}

    /// 0 means "no row".
    int id = 0;
};

/// Read-only rows by id, in the order in which they were loaded; all of a table that needs no row class.
class ITable {
public:
    using Entry = std::pair<int, std::unique_ptr<const TableRow>>;

    virtual ~ITable() = default;

    /// Reads a JSON array, decrypting it when both IV and key are given. A missing or empty asset and a repeated id
    /// throw; rows that do not fit the row class are logged and leave the table empty.
    void load(std::string_view filePath, std::string_view cryptoIv, std::string_view cryptoKey);
    /// The table must outlive the request.
    AsyncOperation loadAsync(std::string filePath, std::string cryptoIv, std::string cryptoKey);

    /// Reads the TableAsset of type R.
    template <class R>
    void load(std::string_view filePath)
    {
        for (const auto& rowAsset : fromJson<R>(readAsset(filePath, ".json")).rows)
            addRowFrom(rowAsset);
        loadDone();
    }

    template <class R>
    AsyncOperation loadAsync(std::string filePath)
    {
        return AsyncOperation([this, filePath] { load<R>(filePath); });
    }

    /// Logs an error and gives null when there is none.
    const TableRow* getRow(int row) const;
    bool existRow(int row) const { return m_index.contains(row); }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const std::vector<Entry>& getEnumerator() const { return m_rows; }

    std::vector<int> getIds() const;
    std::vector<int> getSortIds() const;
    /// The load order backwards, not sorted.
    std::vector<int> getReverseIds() const;
    /// 0 for an empty table.
    int getRandId() const;

protected:
    /// All rows are in: the time to build indexes.
    virtual void loadDone() {}

    const TableRow* getRowOfAnyClass(int row) const;

private:
    virtual std::unique_ptr<TableRow> makeRow() const = 0;

    static std::string readAsset(std::string_view filePath, std::string_view extension);
    std::vector<std::unique_ptr<TableRow>> parseRows(std::string_view text) const;
    void addRowFrom(const TableRowAsset& asset);
    void addRow(int id, std::unique_ptr<TableRow> row);

    std::vector<Entry> m_rows;
    std::unordered_map<int, const TableRow*> m_index;
};

/// A table of rows of class T.
template <class T>
class Table : public ITable {
public:
    using Row = T;

    const T* getRow(int row) const { return static_cast<const T*>(ITable::getRow(row)); }

    /// Null also when the row is not an R.
    template <class R>
    const R* getRow(int row) const
    {
        return dynamic_cast<const R*>(getRowOfAnyClass(row));
    }

    /// In load order.
    std::vector<const T*> rows() const
    {
        std::vector<const T*> all;
        forEach([&](int, const T& row) { all.push_back(&row); });
        return all;
    }

    /// Calls `callback(id, row)` in load order.
    void forEach(auto&& callback) const
    {
        for (const auto& [id, row] : getEnumerator())
            callback(id, static_cast<const T&>(*row));
    }

    /// The first row for which `matches(row)` holds, or null.
    const T* findRow(auto&& matches) const
    {
        for (const Entry& entry : getEnumerator())
            if (const T& row = static_cast<const T&>(*entry.second); matches(row))
                return &row;
        return nullptr;
    }

private:
    std::unique_ptr<TableRow> makeRow() const override { return std::make_unique<T>(); }
};

} // namespace KLib
