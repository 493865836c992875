/*
 * Loads the table of the game's texts and finds a text by id and language. initialize reads the
 * asset through readTable and loadTable, which decodes it, parses the JSON and passes each row to
 * addRow; getText then uses the language's enum value as the column. initialize also hands the
 * engine's text settings their lookup and the formats of the app's language.
 */
#include "game/shell/text/LocalManager.h"

#include "engine/core/Assets.h"
#include "engine/ui/text/Font.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/text/LanguageHelper.h"
#include "klib/core/data/AES.h"

namespace {

// A null becomes an empty text rather than being left out, so the columns after it keep their
// places.
std::string textOf(const Reader& value)
{
    if (value.isNull())
        return {};
    return value.isNumber() ? toText(value.number()) : value.string();
}

} // namespace

void LocalManager::initialize()
{
    m_texts = readTable();

    TextSettings& settings = TextSettings::current();
    // The lookup asks for the app's language at each call, while the tag and formats below are
    // taken once, here.
    settings.lookUp = [](int id) { return instance().getText(id); };
    const LanguageEntry& language = AllLanguages[static_cast<int>(LanguageHelper::appLanguage())];
    settings.language = language.tag;
    settings.dollars = language.dollars;
    settings.decimal = language.decimal;
}

const std::string& LocalManager::getText(int id) const
{
    return getText(id, LanguageHelper::appLanguage());
}

const std::string& LocalManager::getText(int id, eLanguage language) const
{
    const auto found = m_texts.find(id);
    const auto column = static_cast<size_t>(language);
    // The second test catches a row with fewer texts than there are languages.
    if (found == m_texts.end() || column >= found->second.size())
        throw std::out_of_range(format("The string table has no text {0} in {1}", id, language));
    return found->second[column];
}

LocalManager::Texts LocalManager::readTable()
{
    return loadTable("Table/StringTable", GameConstants::AESKey(), GameConstants::AESIv());
}

LocalManager::Texts LocalManager::loadTable(std::string_view filename, std::string_view cryptoKey,
                                            std::string_view cryptoIv)
{
    std::optional<std::string> text = Assets::read(filename, ".txt");
    if (!Console::assertThat(text, "Failed load table, not found {0}", filename))
        throw std::runtime_error("There is no string table");
    // Decode takes the IV before the key, the reverse of this method's own parameters.
    if (!cryptoKey.empty() && !cryptoIv.empty())
        text = KLib::AES::Decode(*text, cryptoIv, cryptoKey);

    Texts texts;
    readJson(*text, UnknownMembers::Fail, [&](const Reader& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            addRow(texts, rows.element(i));
    });
    return texts;
}

// Texts are stored by position and their member names are not checked, so a row must list them in
// the order of eLanguage. A row with id 7, then "a", then "b" gives "a" for Kr (0) and "b" for En
// (1).
void LocalManager::addRow(Texts& table, const Reader& row)
{
    int id = 0;
    std::vector<std::string> texts;
    row.forEachMember([&](const std::string& name, const Reader& value) {
        if (name != "id")
            texts.push_back(textOf(value));
        else if (const auto parsed = parseInt(textOf(value)))
            id = *parsed;
        else
            value.fail("is not a whole number");
    });

    // A row without an id keeps 0 and is skipped with an error, while a repeated id fails the
    // load.
    if (id < 1)
        Console::error("LocalManager load failed : id : {0}", id);
    else if (!table.emplace(id, std::move(texts)).second)
        row.fail(format("the id {0} is used twice", id));
}
