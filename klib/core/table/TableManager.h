#pragma once

#include "klib/core/IntKey.h"
#include "klib/core/object/Singleton.h"
#include "klib/core/table/Table.h"

namespace KLib {

/// Tables by key. A subclass loads its tables in `load()`.
class TableManagerBase {
public:
    virtual ~TableManagerBase() = default;

    /// `loadingCallback` is called after each table is registered.
    virtual void initialize(Action loadingCallback = {});

    /// Throws std::out_of_range for an unknown key; null when the table is not a B.
    template <class B>
    const B* getTable(IntKey key) const
    {
        return dynamic_cast<const B*>(&tableAt(key));
    }

    /// Logs an error and gives null when there is no such row.
    template <class R>
    const R* getRow(IntKey key, int row) const
    {
        return dynamic_cast<const R*>(rowAt(key, row));
    }

    bool existRow(IntKey key, int row) const { return tableAt(key).existRow(row); }
    int getRowCount(IntKey key) const { return tableAt(key).rowCount(); }
    int tableCount() const { return static_cast<int>(m_tables.size()); }

protected:
    virtual void load() {}

    template <class B>
    void loadTable(IntKey key, std::string_view filePath, std::string_view cryptoIv, std::string_view cryptoKey)
    {
        const auto table = std::make_shared<B>();
        table->load(filePath, cryptoIv, cryptoKey);
        add(key, table);
    }

    template <class B>
    AsyncOperation loadTableAsync(IntKey key, std::string filePath, std::string cryptoIv, std::string cryptoKey)
    {
        return AsyncOperation([=, this] { loadTable<B>(key, filePath, cryptoIv, cryptoKey); });
    }

    /// From the TableAsset of type R.
    template <class B, class R>
    void loadTable(IntKey key, std::string_view filePath)
    {
        const auto table = std::make_shared<B>();
        table->template load<R>(filePath);
        add(key, table);
    }

    template <class B, class R>
    AsyncOperation loadTableAsync(IntKey key, std::string filePath)
    {
        return AsyncOperation([=, this] { loadTable<B, R>(key, filePath); });
    }

private:
    void add(IntKey key, std::shared_ptr<const ITable> table);
    const ITable& tableAt(IntKey key) const;
    const TableRow* rowAt(IntKey key, int row) const;

    std::unordered_map<int, std::shared_ptr<const ITable>> m_tables;
    Action m_loadingCallback;
};

template <class T>
class TableManager : public TableManagerBase, public NonMonoSingleton<T> {
};

} // namespace KLib
