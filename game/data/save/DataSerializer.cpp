#include "game/data/save/DataSerializer.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"
#include "game/shell/settings/GameConstants.h"
#include "klib/core/data/AES.h"

std::string DataSerializer::encrypt(const std::string& text)
{
    std::string encrypted = KLib::AES::Encode(text, GameConstants::AESIv(), GameConstants::AESKey());
    if (encrypted.empty())
        throw std::runtime_error("A record could not be encrypted, so it was not saved");
    return encrypted;
}

std::string DataSerializer::decrypt(const std::string& text)
{
    return KLib::AES::Decode(text, GameConstants::AESIv(), GameConstants::AESKey());
}

bool DataSerializer::read(const std::string& key, const std::function<void(const std::string&)>& parse)
{
    Preferences& preferences = Application::current().preferences();
    if (!preferences.has(key))
        return false;

    const std::string stored = preferences.getString(key);
    // The component's next save replaces the value, so what cannot be read is first put where it can be rescued.
    const auto recover = [&](std::string_view problem) {
        if (!stored.empty())
            preferences.setString(key + ".unreadable", stored);
        log::error("The saved record " + key + " is unreadable: " + std::string(problem));
        try {
            parse(decrypt(preferences.getBackedUpString(key)));
        } catch (const FieldError&) {
            return false;
        }
        log::warning("The backup's record " + key + " takes its place");
        return true;
    };

    const std::string json = decrypt(stored);
    if (json.empty()) {
        recover("it does not decrypt");
        return true;
    }
    try {
        parse(json);
        return true;
    } catch (const std::exception& error) {
        return recover(error.what());
    }
}

void DataSerializer::write(const std::string& key, const std::string& json)
{
    Application::current().preferences().setString(key, encrypt(json));
    Console::debug("[{0}] Save", key);
}
