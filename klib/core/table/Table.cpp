/*
 * Loads a table's rows and looks them up by id. Text is read, decrypted if needed and parsed into
 * rows made by the subclass; each row then derives its values and is added, and loadDone() follows
 * when all are in. Rows live in a vector that keeps load order, beside an index from id to row,
 * and both are filled together in addRow().
 */
#include "klib/core/table/Table.h"

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "klib/core/Console.h"
#include "klib/core/data/AES.h"
#include "klib/core/table/TableAsset.h"

namespace KLib {

void ITable::load(std::string_view filePath, std::string_view cryptoIv, std::string_view cryptoKey)
{
    std::string text = readAsset(filePath, ".txt");
    // With either one empty the text is taken as plain JSON.
    if (!cryptoIv.empty() && !cryptoKey.empty())
        text = AES::Decode(text, cryptoIv, cryptoKey);
    if (trim(text).empty() || trim(text) == "null")
        throw std::runtime_error(format("The table {0} is empty or cannot be decrypted", filePath));

    for (std::unique_ptr<TableRow>& row : parseRows(text)) {
        row->initialize();
        // Read after initialize(), which may still change it, and before the move: inside the call
        // below, the pointer could be emptied before the id is read.
        const int id = row->id;
        addRow(id, std::move(row));
    }
    loadDone();
}

AsyncOperation ITable::loadAsync(std::string filePath, std::string cryptoIv, std::string cryptoKey)
{
    // The strings are captured by value, so the caller's may go away; the table itself is captured
    // only as a pointer.
    return AsyncOperation([=, this] { load(filePath, cryptoIv, cryptoKey); });
}

const TableRow* ITable::getRow(int row) const
{
    if (const auto found = m_index.find(row); found != m_index.end())
        return found->second;
    Console::error("Failed {0} getRow(), {1} is not found", typeName(typeid(*this)), row);
    return nullptr;
}

const TableRow* ITable::getRowOfAnyClass(int row) const
{
    if (existRow(row))
        return getRow(row);
    Console::error("Failed getRow(), {0} is not found", row);
    return nullptr;
}

std::vector<int> ITable::getIds() const
{
    std::vector<int> ids;
    for (const Entry& entry : m_rows)
        ids.push_back(entry.first);
    return ids;
}

std::vector<int> ITable::getSortIds() const
{
    std::vector<int> ids = getIds();
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> ITable::getReverseIds() const
{
    std::vector<int> ids = getIds();
    std::ranges::reverse(ids);
    return ids;
}

int ITable::getRandId() const
{
    return m_rows.empty() ? 0 : m_rows[Random::shared().range(0, rowCount())].first;
}

std::string ITable::readAsset(std::string_view filePath, std::string_view extension)
{
    Console::assertThat(!filePath.empty());
    std::optional<std::string> text = Assets::read(filePath, extension);
    if (!Console::assertThat(text, "Failed load table, not found {0}", filePath))
        throw std::runtime_error(format("The table {0} is missing", filePath));
    return std::move(*text);
}

std::vector<std::unique_ptr<TableRow>> ITable::parseRows(std::string_view text) const
{
    std::vector<std::unique_ptr<TableRow>> rows;
    try {
        readJson(text, UnknownMembers::Fail, [&](const Reader& in) {
            for (size_t i = 0; i < in.size(); ++i) {
                // makeRow() supplies the subclass's row type, and the virtual describe() binds
                // that type's members. A member in the text that the row does not list counts as
                // an error.
                TableRow& row = *rows.emplace_back(makeRow());
                in.element(i).record([&](Fields& fields) { row.describe(fields); });
            }
        });
    } catch (const FieldError& error) {
        Console::error("{0}: {1} (in {2})", typeName(typeid(error)), error.what(), typeName(typeid(*this)));
        // Drops the rows read before the error as well, so a table is never filled in part from
        // bad text.
        rows.clear();
    }
    return rows;
}

void ITable::addRowFrom(const TableRowAsset& asset)
{
    std::unique_ptr<TableRow> row = makeRow();
    row->initializeFrom(asset);
    // The id comes from the asset, since initializeFrom() need not set the row's own.
    addRow(asset.id, std::move(row));
}

void ITable::addRow(int id, std::unique_ptr<TableRow> row)
{
    // The index points at the row object, not at its place in the vector, so it stays valid when
    // the vector grows. A repeated id throws before m_rows is touched.
    if (!m_index.emplace(id, row.get()).second)
        throw std::invalid_argument(format("{0} has the id {1} twice", typeName(typeid(*this)), id));
    m_rows.emplace_back(id, std::move(row));
}

} // namespace KLib
