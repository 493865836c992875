#pragma once

#include "engine/system/Files.h"
#include "game/shell/resources/GameTableManager.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

/// "row 109: price: …" for "[8].price: …", when element 8 of the table has the id 109, as the other rules name a row.
std::string namingTheRow(const std::string& table, const std::string& fault);

/// The tables of a content folder as they are authored, and the faults found in them so far.
class TableSources {
public:
    explicit TableSources(std::filesystem::path contentDir) : m_contentDir(std::move(contentDir)) {}

    const std::filesystem::path& contentDir() const { return m_contentDir; }
    std::vector<std::string> faults;

    /// "Fish" for FishRow.
    template <class Row>
    static std::string nameOf()
    {
        const std::string name = typeName(typeid(Row));
        return name.substr(0, name.rfind("Row"));
    }

    /// Reads a JSON file below the folder; one that does not fit T is a fault and gives an empty T.
    template <class T>
    T read(const std::string& file)
    {
        const auto text = readFile((m_contentDir / file).string());
        try {
            if (text)
                return fromJson<T>(*text);
            faults.push_back(file + ": is missing");
        } catch (const FieldError& error) {
            std::istringstream lines(error.what());
            for (std::string line; std::getline(lines, line);)
                faults.push_back(file + ": " + namingTheRow(*text, line));
        }
        return {};
    }

    template <class... Rows>
    void load()
    {
        (loadTable<Rows>(), ...);
    }

    template <class Row>
    std::vector<const Row*> rows()
    {
        std::vector<const Row*> all;
        for (const auto& row : m_tables[nameOf<Row>()].rows)
            all.push_back(static_cast<const Row*>(row.get()));
        return all;
    }

    template <class Row>
    const Row* find(int id)
    {
        for (const Row* row : rows<Row>())
            if (row->id == id)
                return row;
        return nullptr;
    }

    bool has(std::string_view table, int id) { return m_tables[std::string(table)].ids.contains(id); }

    void forEachRow(const std::function<void(const std::string& table, KLib::TableRow& row)>& visit)
    {
        for (const auto& [name, table] : m_tables)
            for (const auto& row : table.rows)
                visit(name, *row);
    }

    void report(std::string_view table, int id, std::string_view field, std::string_view problem)
    {
        faults.push_back(format("Table/{0}Table.json: row {1}: {2}: {3}", table, id, field, problem));
    }

    /// A rule about one row.
    template <class Row>
    void require(bool holds, const Row& row, std::string_view field, std::string_view rule)
    {
        if (!holds)
            report(nameOf<Row>(), row.id, field, rule);
    }

    /// A rule about a whole table.
    template <class Row>
    void require(bool holds, std::string_view field, std::string_view rule)
    {
        if (!holds)
            faults.push_back(format("Table/{0}Table.json: {1}: {2}", nameOf<Row>(), field, rule));
    }

private:
    struct Table {
        std::vector<std::unique_ptr<KLib::TableRow>> rows;
        std::set<int> ids;
    };

    template <class Row>
    void loadTable()
    {
        Table& table = m_tables[nameOf<Row>()];
        for (Row& row : read<std::vector<Row>>("Table/" + nameOf<Row>() + "Table.json")) {
            require(table.ids.insert(row.id).second && row.id > 0, row, "id", "must be above 0 and used once");
            table.rows.push_back(std::make_unique<Row>(std::move(row)));
        }
    }

    std::filesystem::path m_contentDir;
    std::map<std::string, Table> m_tables;
};

/// Checks the string files, and returns the ids that English has.
std::set<int> checkStrings(TableSources& sources);
/// The descriptions of the bait items, in every language.
void checkBaitTexts(TableSources& sources);
