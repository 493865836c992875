#pragma once

#include "game/Prelude.h"
#include "game/shell/text/StringIds.h"
#include "klib/core/object/Singleton.h"

#include <unordered_map>

/// The string table. Game code asks for its texts through StringHelper.
class LocalManager : public KLib::MonoSingleton<LocalManager> {
public:
    /// Loads the table, and lets labels look up their `textId` in it. Throws when the table is missing or broken.
    void initialize();

    /// In the app's language. Throws when the table has no such text.
    const std::string& getText(int id) const;
    const std::string& getText(int id, eLanguage language) const;

    /// The texts of each id, in the order of eLanguage.
    using Texts = std::unordered_map<int, std::vector<std::string>>;
    /// Reads the string table as `initialize` does. Throws when it is missing or broken.
    static Texts readTable();

private:
    static Texts loadTable(std::string_view filename, std::string_view cryptoKey, std::string_view cryptoIv);
    static void addRow(Texts& texts, const Reader& row);

    Texts m_texts;
};
