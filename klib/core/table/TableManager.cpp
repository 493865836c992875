/*
 * Keeps tables under integer keys and looks them up again, throwing for a duplicate as well as an
 * unknown key.
 */
#include "klib/core/table/TableManager.h"

#include "klib/core/Console.h"

namespace KLib {

void TableManagerBase::initialize(Action loadingCallback)
{
    // Stored before load(), because add() invokes it for each table that load() registers.
    m_loadingCallback = std::move(loadingCallback);
    load();
}

void TableManagerBase::add(IntKey key, std::shared_ptr<const ITable> table)
{
    // A duplicate key leaves the first table in place and throws before the loading callback runs.
    if (!m_tables.emplace(key.value, std::move(table)).second)
        throw std::invalid_argument(format("A table is already registered under {0}", key.value));
    invokeIfSet(m_loadingCallback);
}

const ITable& TableManagerBase::tableAt(IntKey key) const
{
    const auto found = m_tables.find(key.value);
    if (found == m_tables.end())
        throw std::out_of_range(format("Failed getTable(), {0} is not found", key.value));
    return *found->second;
}

const TableRow* TableManagerBase::rowAt(IntKey key, int row) const
{
    Console::assertThat(row != 0, "row {0}", row);
    return tableAt(key).getRow(row);
}

} // namespace KLib
