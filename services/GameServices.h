#pragma once

#include "engine/system/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace services {

struct PlayerProfile {
    std::string id;
    std::string name;
    std::string imageUrl = {};
    /// The bytes of an image file; friends come with theirs.
    std::string image = {};
};

/// What is known of a saved game without reading it. One that was never committed has no played time.
struct SavedGame {
    std::string name;
    engine::TimeSpan playedTime = {};
    std::string description = {};
    /// When an open failed because the saved game could not be read: where it is kept now, out of the way.
    std::string keptAs = {};
};

/// Sign-in, friends, scores and saved games. Every answer comes once, in a later frame, and all but the sign-in
/// fail for a player who is not signed in. The local one has a single profile and keeps files in a folder.
class GameServices {
public:
    using Done = std::function<void(bool succeeded)>;
    using SavedGameDone = std::function<void(bool succeeded, const SavedGame&)>;

    virtual ~GameServices() = default;

    virtual void signIn(std::function<void(bool succeeded, const std::string& error)> done) = 0;
    virtual bool isSignedIn() const = 0;
    virtual PlayerProfile player() const = 0;
    virtual void loadFriends(std::function<void(bool succeeded, const std::vector<PlayerProfile>&)> done) = 0;

    // `done` may be empty here.
    virtual void reportAchievement(const std::string& id, double percent, Done done) = 0;
    virtual void reportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard() = 0;

    /// Asks the service itself, never a cache. A saved game that cannot be read fails once and is set aside.
    virtual void openSavedGame(const std::string& name, SavedGameDone done) = 0;
    virtual void readSavedGame(const SavedGame& game,
                               std::function<void(bool succeeded, const std::string& data)> done) = 0;
    /// `game` is what was opened. When another device has committed since, the longer played time wins.
    virtual void commitSavedGame(const SavedGame& game, engine::TimeSpan playedTime, const std::string& description,
                                 const std::string& data, SavedGameDone done) = 0;
    /// Moves a saved game whose data the game cannot use out of the way, keeping it, so that later loads find none and
    /// fail no more. At once, without an answer. Gives where it is kept, or empty when there was none to move.
    virtual std::string setAsideSavedGame(const SavedGame& game) = 0;
};

GameServices& gameServices();

} // namespace services
