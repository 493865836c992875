/*
 * Keeps the sign-in state and the saved games on this machine, and only logs scores and
 * achievements. Requests wait in answerLater; when the answer comes, canServe checks that it
 * succeeded, that the player is signed in and that the services can be reached. Opening, reading
 * and committing a saved game share serve, which does the file work at that moment and turns a
 * runtime_error into a log line and a failed answer. All three read through readSavedGameFile,
 * which moves a damaged file away with setAside, so the next open finds none.
 */
#include "services/GameServices.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "services/Conditions.h"
#include "services/Settings.h"
#include "services/local/SavedGameFile.h"

namespace services {
namespace {

using engine::format;
using engine::TimeSpan;
namespace log = engine::log;

std::string pathOf(const std::string& name)
{
    // Refuses "/" and ".", so a name cannot lead out of the cloud folder. The exception is a
    // runtime_error, which serve and setAsideSavedGame catch.
    if (!engine::isWord(name, "_-"))
        throw std::runtime_error(format("\"{0}\" cannot name a saved game", name));
    return engine::Application::current().options().dataDir / settings().cloudFolder / (name + ".save");
}

/// Far more than any saved game holds.
constexpr std::size_t MaxSavedGameSize = 4 << 20;

/// Moves a saved game that cannot be read to a name of its own, keeping every earlier one, and says where it went.
std::string setAside(const std::string& path)
{
    namespace fs = std::filesystem;
    std::string aside;
    std::error_code ignored;
    // symlink_status does not follow links, so even a dangling link counts as a taken name. With
    // "a.save.damaged-1" present, "a.save" goes to "a.save.damaged-2"; reusing the first name
    // would replace the earlier copy.
    for (int number = 1; aside.empty() || fs::symlink_status(aside, ignored).type() != fs::file_type::not_found;
         ++number)
        aside = format("{0}.damaged-{1}", path, number);
    // When the move fails this throws filesystem_error, which is a runtime_error too.
    fs::rename(path, aside);
    return aside;
}

/// A saved game that could not be read, and has been set aside.
class DamagedSavedGame : public std::runtime_error {
public:
    DamagedSavedGame(const std::string& message, std::string keptAs)
        : std::runtime_error(message), m_keptAs(std::move(keptAs))
    {
    }

    const std::string& keptAs() const { return m_keptAs; }

private:
    std::string m_keptAs;
};

/// Empty when there is no such file. A damaged one is set aside, so that it fails once and blocks no later save; so is
/// anything that is not a file of a saved game's size (a device, a pipe, a folder).
SavedGameFile readSavedGameFile(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // A dangling link is found here although its target is not, so it is set aside below and not
    // taken for an empty slot.
    const fs::file_status found = fs::symlink_status(path, error);
    if (found.type() == fs::file_type::not_found)
        return {};
    const fs::file_status target = fs::status(path, error);
    const bool isFile = target.type() == fs::file_type::regular && fs::file_size(path, error) <= MaxSavedGameSize;
    const auto bytes = isFile ? engine::readFile(path, MaxSavedGameSize) : std::nullopt;
    // A file of the right kind and size that cannot be read may still be sound, so it stays where
    // it is and a later try can succeed.
    if (!bytes && isFile)
        throw std::runtime_error(path + " cannot be read");

    try {
        // Thrown as a FieldError to share the handler with files that do not parse.
        if (!bytes)
            throw engine::FieldError("it is no file of a saved game");
        return SavedGameFile::parse(*bytes);
    } catch (const engine::FieldError& damage) {
        const std::string aside = setAside(path);
        throw DamagedSavedGame(format("{0} is damaged, so it was kept as {1}: {2}", path, aside, damage.what()), aside);
    }
}

/// One profile, without friends, whose saved games are files in the cloud folder.
class LocalGameServices final : public GameServices {
public:
    void signIn(std::function<void(bool, const std::string&)> done) override
    {
        answerLater(Request::SignIn, [this, done](bool succeeded) {
            // A failed sign-in also ends an earlier one.
            m_isSignedIn = succeeded && isReachable();
            done(m_isSignedIn, m_isSignedIn ? "" : "Authentication failed");
        });
    }

    bool isSignedIn() const override { return m_isSignedIn; }
    PlayerProfile player() const override { return m_isSignedIn ? PlayerProfile{"local", "Angler"} : PlayerProfile{}; }

    void loadFriends(std::function<void(bool, const std::vector<PlayerProfile>&)> done) override
    {
        answerLater(Request::LoadFriends, [this, done](bool succeeded) { done(canServe(succeeded), {}); });
    }

    void reportAchievement(const std::string& id, double percent, Done done) override
    {
        report(format("Achievement {0}: {1}%", id, percent), std::move(done));
    }

    void reportScore(const std::string& leaderboardId, std::int64_t score, Done done) override
    {
        report(format("Leaderboard {0}: {1}", leaderboardId, score), std::move(done));
    }

    void showAchievements() override { log::info("Show the achievements"); }
    void showLeaderboard() override { log::info("Show the leaderboard"); }

    void openSavedGame(const std::string& name, SavedGameDone done) override
    {
        // A damaged one fails as any failure does, and says where it went.
        const auto keptAs = std::make_shared<std::string>();
        // On failure serve passes a default SavedGame; this puts the name and the kept path in its
        // place. The work fills keptAs before serve calls the answer, and both lambdas reach the
        // same string through the shared pointer.
        const auto answer = [name, done, keptAs](bool succeeded, const SavedGame& game) {
            done(succeeded, succeeded ? game : SavedGame{name, {}, {}, *keptAs});
        };
        serve<SavedGame>(Request::OpenSavedGame, answer, [name, keptAs] {
            try {
                const SavedGameFile file = readSavedGameFile(pathOf(name));
                return SavedGame{name, TimeSpan(file.playedTime), file.description};
            } catch (const DamagedSavedGame& damage) {
                *keptAs = damage.keptAs();
                // serve still has to see the failure, so that it logs it and answers false.
                throw;
            }
        });
    }

    void readSavedGame(const SavedGame& game, std::function<void(bool, const std::string&)> done) override
    {
        serve<std::string>(Request::ReadSavedGame, done, [game] { return readSavedGameFile(pathOf(game.name)).data; });
    }

    void commitSavedGame(const SavedGame& game, TimeSpan playedTime, const std::string& description,
                         const std::string& data, SavedGameDone done) override
    {
        // The arguments are captured by value, as the work runs in a later frame.
        serve<SavedGame>(Request::CommitSavedGame, done, [=] {
            const TimeSpan stored(readSavedGameFile(pathOf(game.name)).playedTime);
            // A stored time other than the opened one shows a commit since then. Opened at 10
            // minutes with 30 stored now, a commit of 20 is refused and one of 40 overwrites. If
            // 10 is still stored, even a shorter game is written.
            if (stored != game.playedTime && stored > playedTime)
                throw std::runtime_error("another device has saved a longer game meanwhile");
            const SavedGameFile file{playedTime.ticks(), description, std::ssize(data), data};
            engine::writeFileAtomically(pathOf(game.name), file.text());
            return SavedGame{game.name, playedTime, description};
        });
    }

    std::string setAsideSavedGame(const SavedGame& game) override
    {
        // This goes past serve, so it needs neither sign-in nor connection. A failed move is
        // logged and gives the same empty answer as a missing file.
        try {
            const std::string path = pathOf(game.name);
            if (!std::filesystem::exists(path))
                return "";
            const std::string aside = setAside(path);
            log::warning(format("Saved games: {0} cannot be loaded, so it was kept as {1}", path, aside));
            return aside;
        } catch (const std::exception& error) {
            log::warning(format("Saved games: {0}", error.what()));
            return "";
        }
    }

private:
    bool canServe(bool succeeded) const { return succeeded && m_isSignedIn && isReachable(); }

    void report(const std::string& line, Done done)
    {
        answerLater(Request::ReportProgress, [this, line, done](bool succeeded) {
            if (canServe(succeeded))
                log::info(line);
            engine::invokeIfSet(done, canServe(succeeded));
        });
    }

    /// Answers later with what `work` returns; whatever it throws is a failure.
    template <class Result>
    void serve(Request request, std::function<void(bool, const Result&)> done, std::function<Result()> work)
    {
        answerLater(request, [this, done, work](bool succeeded) {
            std::optional<Result> result;
            try {
                if (canServe(succeeded))
                    result = work();
            } catch (const std::runtime_error& error) {
                log::warning(format("Saved games: {0}", error.what()));
            }
            // Called outside the try, so an exception from done is not logged as a failure of the
            // work. The result is empty both for a refused request and for work that threw.
            done(result.has_value(), result.value_or(Result{}));
        });
    }

    bool m_isSignedIn = false;
};

} // namespace

GameServices& gameServices()
{
    return engine::perRun<LocalGameServices>();
}

} // namespace services
