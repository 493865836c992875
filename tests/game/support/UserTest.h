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

    static User& user() { return User::instance(); }
    static GameSchedulerManager& scheduler() { return GameSchedulerManager::instance(); }

    /// Saves and quits as the game does, stays closed for that long and starts again; `whileClosed` comes before
    /// anything is read.
    void relaunch(TimeSpan closedFor = {}, const Action& whileClosed = {});
    /// Quits, lets `prepare` change the data folder while no application holds it, and starts again as the game does.
    void relaunchOn(const Action& prepare);
    /// What the last start's reading of the records came to.
    const RecordsRead& recordsRead() const { return m_recordsRead; }
    /// Spends that long in the background, with the game's own pause and resume handling.
    void away(TimeSpan span);

    /// The decrypted JSON of a stored record.
    std::string storedJson(const std::string& key);
    void storeJson(const std::string& key, const std::string& json);

private:
    void boot();

    OrderedMap<std::string, std::string> m_tables;
    RecordsRead m_recordsRead;
};
