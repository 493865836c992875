#pragma once

#include "engine/system/Files.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/settings/GameConstants.h"
#include "klib/core/data/AES.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

/// "row 109: price: …" for "[8].price: …", when element 8 of the table has the id 109, as the other rules name a row.
std::string namingTheRow(const std::string& table, const std::string& fault);

/// The tables of a folder, and the faults found in them so far: as they are authored (`Table/FishTable.json`) in the
/// content, or as they are baked (`Table/FishTable.txt`, sealed with the game's cipher) in the install. Either folder
/// holds the templates and sounds that the tables name, at the same paths.
class TableSources {
public:
    enum class Form { Authored, Baked };

    explicit TableSources(std::filesystem::path contentDir, Form form = Form::Authored)
        : m_contentDir(std::move(contentDir)), m_form(form)
    {
    }

    const std::filesystem::path& contentDir() const { return m_contentDir; }
    Form form() const { return m_form; }
    std::vector<std::string> faults;

    /// "Table/FishTable.json" for FishRow, or the baked file.
    template <class Row>
    std::string fileOf() const
    {
        return "Table/" + nameOf<Row>() + "Table" + std::string(extension());
    }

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
        auto text = readFile((m_contentDir / file).string());
        if (text && file.ends_with(".txt"))
            text = KLib::AES::Decode(*text, GameConstants::AESIv(), GameConstants::AESKey());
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
        faults.push_back(format("Table/{0}Table{1}: row {2}: {3}: {4}", table, extension(), id, field, problem));
    }

    /// Row `id` of `table` is missing, and `field` of row `namingId` of `namingTable` names it. In the content the
    /// fault is the naming row's; in the install, where the tables were checked when they were baked, the table that
    /// lacks the row is the one that was damaged.
    void reportMissingRow(std::string_view table, int id, std::string_view namingTable, int namingId,
                          std::string_view field)
    {
        if (m_form == Form::Authored)
            return report(namingTable, namingId, field, format("there is no {0} {1}", table, id));
        faults.push_back(format("Table/{0}Table.txt: has no row {1}, which row {2} of Table/{3}Table.txt names in {4}",
                                table, id, namingId, namingTable, field));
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
            faults.push_back(format("{0}: {1}: {2}", fileOf<Row>(), field, rule));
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
        for (Row& row : read<std::vector<Row>>(fileOf<Row>())) {
            require(table.ids.insert(row.id).second && row.id > 0, row, "id", "must be above 0 and used once");
            table.rows.push_back(std::make_unique<Row>(std::move(row)));
        }
    }

    std::string_view extension() const { return m_form == Form::Baked ? ".txt" : ".json"; }

    std::filesystem::path m_contentDir;
    Form m_form;
    std::map<std::string, Table> m_tables;
};
