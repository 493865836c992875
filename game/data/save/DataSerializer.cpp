/*
 * Moves encrypted records in and out of the current application's preferences, with the backup's
 * copy as the fallback. readData passes read a function that fills the record and throws when the
 * text is no good; read chooses the text to give it and reports the outcome. After Read or
 * FromBackup, readData stores the record again through write.
 */
#include "game/data/save/DataSerializer.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"
#include "game/data/save/Records.h"
#include "game/shell/settings/GameConstants.h"
#include "klib/core/data/AES.h"

std::string DataSerializer::encrypt(const std::string& text)
{
    std::string encrypted = KLib::AES::Encode(text, GameConstants::AESIv(), GameConstants::AESKey());
    // An empty result stands for a failure of the cipher.
    if (encrypted.empty())
        throw std::runtime_error("A record could not be encrypted, so it was not saved");
    return encrypted;
}

std::string DataSerializer::decrypt(const std::string& text)
{
    // The IV and key must be those that encrypt uses; changing either leaves the records already
    // stored unreadable.
    return KLib::AES::Decode(text, GameConstants::AESIv(), GameConstants::AESKey());
}

namespace {

/// A version as stored: one that is no positive number is the game's own, as is none.
int formatOf(const std::optional<std::variant<std::int64_t, std::string>>& stored)
{
    const auto* number = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
    // The range is checked before the cast: 3 gives 3, while 0, -1, 2147483648 or a text gives
    // SaveFormatVersion.
    return number && *number > 0 && *number <= std::numeric_limits<int>::max() ? static_cast<int>(*number)
                                                                               : SaveFormatVersion;
}

using Stored = std::variant<std::int64_t, std::string>;

Stored storedAt(const Preferences& preferences, const std::string& key)
{
    if (preferences.holdsText(key))
        return preferences.getString(key);
    return preferences.getLong(key);
}

/// Puts a value that cannot be read where it can be rescued, under a name of its own unless it is there already.
void keepUnreadable(Preferences& preferences, const std::string& key, const Stored& value)
{
    for (int number = 1;; ++number) {
        const std::string aside = key + ".unreadable" + (number == 1 ? "" : "-" + toText(number));
        // A name is passed over only when it holds something else. If Gold.unreadable holds an
        // older text, the new one goes to Gold.unreadable-2; if it holds the same value, it is
        // used again, so repeated reads of one damaged record add no copies.
        if (preferences.has(aside) && storedAt(preferences, aside) != value)
            continue;
        if (const auto* text = std::get_if<std::string>(&value))
            preferences.setString(aside, *text);
        else
            preferences.setLong(aside, std::get<std::int64_t>(value));
        return;
    }
}

} // namespace

int DataSerializer::storedFormat()
{
    const Preferences& preferences = Application::current().preferences();
    return preferences.has(FormatKey) ? formatOf(storedAt(preferences, FormatKey)) : SaveFormatVersion;
}

int DataSerializer::backedUpFormat()
{
    return formatOf(Application::current().preferences().getBackedUp(FormatKey));
}

DataSerializer::Outcome DataSerializer::read(const std::string& key,
                                             const std::function<void(const std::string&, int)>& parse)
{
    Preferences& preferences = Application::current().preferences();
    const int version = storedFormat();
    const std::optional<Stored> backedUp = preferences.getBackedUp(key);
    const auto fromBackup = [&] {
        const auto* text = backedUp ? std::get_if<std::string>(&*backedUp) : nullptr;
        if (!text)
            return false;
        try {
            // The backup's text goes with the backup's own version, which may differ from that of
            // the records stored now.
            parse(decrypt(*text), backedUpFormat());
        } catch (const std::exception&) {
            return false;
        }
        return true;
    };

    if (!preferences.has(key)) {
        if (fromBackup()) {
            log::warning("The saved record " + key + " is missing; the backup's takes its place");
            return Outcome::FromBackup;
        }
        if (!backedUp)
            return Outcome::Missing;
        // Reached when the backup holds a number, or a text that parse refuses.
        keepUnreadable(preferences, key, *backedUp);
        log::error("The saved record " + key + " is missing, and the backup's is unreadable");
        return Outcome::Reset;
    }

    // The component's next save replaces the value, so what cannot be read is first put where it can be rescued.
    const auto recover = [&](std::string_view problem) {
        // This comes before the backup is tried, because after FromBackup readData at once writes
        // the backup's record under this same key.
        keepUnreadable(preferences, key, storedAt(preferences, key));
        log::error("The saved record " + key + " is unreadable: " + std::string(problem));
        if (!fromBackup())
            return Outcome::Reset;
        log::warning("The backup's record " + key + " takes its place");
        return Outcome::FromBackup;
    };
    if (!preferences.holdsText(key))
        return recover("it holds a number");
    const std::string json = decrypt(preferences.getString(key));
    if (json.empty())
        return recover("it does not decrypt");
    try {
        parse(json, version);
        return Outcome::Read;
    } catch (const std::exception& error) {
        // Also reached when the JSON reads well but readData's check finds a problem in the
        // record.
        return recover(error.what());
    }
}

void DataSerializer::write(const std::string& key, const std::string& json)
{
    // The text is encrypted before setString runs, so when encrypt throws, the earlier value stays
    // in place and the guard in writeData takes the exception.
    Application::current().preferences().setString(key, encrypt(json));
    Console::debug("[{0}] Save", key);
}
