#pragma once

#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "tests/support/EngineTest.h"

/// The game without scenes: the real strings and tables, the scheduler, sound and the player's state, started in the
/// order of a real launch. The clock begins on Monday, 5 January 2026, at 09:00.
class UserTest : public EngineTest {
protected:
    /// Before the start, `defineTable` can put small tables in place of the real ones; they hold across relaunches.
    void SetUp() override { boot(); }
    void defineTable(const std::string& name, std::string json) { m_tables[name] = std::move(json); }
    /// Changes a table from the next start on, as a later version of the game might: `edit` gets its rows.
    void changeTable(const std::string& name, const std::function<void(Json& rows)>& edit);
    /// Puts back the tables that were changed or defined.
    void restoreTables() { m_tables.clear(); }
    /// What the last start made of the saved records.
    const RecordsRead& lastLoad() const { return m_lastLoad; }

    static User& user() { return User::instance(); }
    static GameSchedulerManager& scheduler() { return GameSchedulerManager::instance(); }

    /// Saves and quits as the game does, stays closed for that long and starts again; `whileClosed` comes before
    /// anything is read.
    void relaunch(TimeSpan closedFor = {}, const Action& whileClosed = {});
    /// Quits, lets `prepare` change the data folder while no application holds it, and starts again as the game does.
    void relaunchOn(const Action& prepare);
    /// Spends that long in the background, with the game's own pause and resume handling.
    void away(TimeSpan span);

    /// The decrypted JSON of a stored record.
    std::string storedJson(const std::string& key);
    void storeJson(const std::string& key, const std::string& json);

private:
    void boot();

    OrderedMap<std::string, std::string> m_tables;
    RecordsRead m_lastLoad;
};
