/*
 * Starts the game's data layer without scenes and lets a test close, reopen or pause it. Table
 * overrides are kept as plain JSON in the fixture, so they outlive a restart, and boot encrypts
 * them into assets again. The two relaunch methods restart the application and end in boot, which
 * loads the user last, once strings, tables and the scheduler are up.
 */
#include "tests/game/support/UserTest.h"

#include "engine/core/Assets.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "game/Components.h"
#include "game/shell/messages/GameMsgManager.h"
#include "game/shell/scenes/GameSceneManager.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/LocalManager.h"
#include "klib/core/data/AES.h"

namespace {

std::string encrypt(const std::string& text)
{
    return KLib::AES::Encode(text, GameConstants::AESIv(), GameConstants::AESKey());
}

} // namespace

void UserTest::boot()
{
    registerGameComponents();
    // Overrides go in before GameTableManager is initialized below, or it would read the real
    // tables.
    for (const auto& [name, json] : m_tables)
        Assets::define("Table/" + name + "Table", ".txt", encrypt(json));

    // For its handling of pauses and of the quit.
    GameSceneManager::instance();
    LocalManager::instance().initialize();
    GameTableManager::instance().initialize();
    GameMsgManager::instance().initialize();
    scheduler().Initialize();
    spawn(R"({"SoundManager": {"bgmHolder": ".", "seHolder": "."}})");
    SoundManager::instance().initialize();

    m_lastLoad = user().load();
}

void UserTest::changeTable(const std::string& name, const std::function<void(Json& rows)>& edit)
{
    std::string json;
    // An earlier override is the starting point if there is one, so several changes to a table add
    // up.
    if (const std::string* defined = m_tables.find(name))
        json = *defined;
    else
        json = KLib::AES::Decode(Assets::read("Table/" + name + "Table", ".txt").value(), GameConstants::AESIv(),
                                 GameConstants::AESKey());
    Json rows = Json::parse(json);
    edit(rows);
    m_tables[name] = rows.dump();
}

void UserTest::relaunch(TimeSpan closedFor, const Action& whileClosed)
{
    restart();
    // The clock moves between the quit and the new start, so the saved records are older by that
    // span when boot reads them.
    timeSource().advance(closedFor);
    invokeIfSet(whileClosed);
    boot();
}

void UserTest::relaunchOn(const Action& prepare)
{
    restart(prepare);
    boot();
}

void UserTest::away(TimeSpan span)
{
    app().setPaused(true);
    // Time passes while the game is paused, so the resume meets the whole span at once.
    timeSource().advance(span);
    app().setPaused(false);
}

std::string UserTest::storedJson(const std::string& key)
{
    return KLib::AES::Decode(app().preferences().getString(key), GameConstants::AESIv(), GameConstants::AESKey());
}

void UserTest::storeJson(const std::string& key, const std::string& json)
{
    app().preferences().setString(key, encrypt(json));
}
