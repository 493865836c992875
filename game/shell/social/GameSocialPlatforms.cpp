/*
 * Runs cloud saves and loads, and the leaderboard and achievement screens, as chains of callbacks.
 * A save signs in if needed, opens the saved game, collects the data and commits it. A load opens
 * the saved game for its date and asks the player; on a yes it opens it again, reads and checks
 * the data, and changes to the data-loading scene. On the Google side, m_isLogining marks the
 * steps of an operation as busy, not just the sign-in, while m_callback holds the waiting caller;
 * finish clears both.
 */
#include "game/shell/social/GameSocialPlatforms.h"

#include "game/data/save/UserDataSerializer.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/loading/GameLoading.h"
#include "game/shell/loading/GameSceneLoading.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/settings/GameConstants.h"
#include "game/shell/text/StringHelper.h"
#include "klib/core/helper/SystemHelper.h"
#include "services/Settings.h"

using KLib::SystemHelper::isInternetReachable;
using services::gameServices;

namespace {

constexpr double Achieved = 100;

eSocialResult resultOf(bool success)
{
    return success ? eSocialResult::Success : eSocialResult::Fail;
}

} // namespace

// Does nothing but trace and does not call the callback, so nothing may wait for it.
void GameSocialGoogle::initialize(InitCallback)
{
    // The local service needs none of these steps.
    Console::trace("GameSocialGoogle config");
    Console::trace("GameSocialGoogle InitializeInstance");
    Console::trace("GameSocialGoogle DebugLogEnabled");
    Console::trace("GameSocialGoogle Activate");
}

std::string GameSocialGoogle::getUserImageUrl() const
{
    return gameServices().player().imageUrl;
}

// Runs the work at once when already signed in, and otherwise after the login. The callback is
// used here for a failed login only; after a success, the work has to answer the caller.
void GameSocialGoogle::whenSignedIn(SocialResultCallback callback, Action work)
{
    if (isLoggedIn())
        return work();
    m_isLogining = true;
    login([this, callback, work](bool success, const std::string&) {
        // Lowered before the work runs, because the work may open the saved game, which is refused
        // while the flag is up.
        m_isLogining = false;
        if (success)
            work();
        else
            invokeIfSet(callback, eSocialResult::Fail);
    });
}

// Shared first step of saving, asking and loading; cloudCallback is the member function that
// carries on. Once the flag is up, each path must reach finish or, like askToLoad, lower the flag
// and take the callback along. Otherwise later operations would be refused.
void GameSocialGoogle::openWithAutomaticConflictResolution(SocialResultCallback callback, OpenStep cloudCallback)
{
    if (m_isLogining)
        return invokeIfSet(callback, eSocialResult::Fail);
    m_isLogining = true;
    m_callback = std::move(callback);
    gameServices().openSavedGame(GameConstants::SaveFileName, std::bind_front(cloudCallback, Ref(this)));
}

void GameSocialGoogle::finish(eSocialResult result)
{
    // Both the flag and the stored callback are cleared before the caller is told, so the caller
    // can start a new operation from its callback.
    m_isLogining = false;
    invokeIfSet(std::exchange(m_callback, nullptr), result);
}

// An empty name is a plain failure; any other is the name under which the damaged copy was kept.
// It is stored before finish, so the callback can already use it.
void GameSocialGoogle::finishFailedLoad(const std::string& keptAs)
{
    if (keptAs.empty())
        return finish(eSocialResult::Fail);
    m_damagedCloudCopy = keptAs;
    finish(eSocialResult::DamagedCloudData);
}

void GameSocialGoogle::saveToCloud(SocialResultCallback callback)
{
    // Tested before the busy flag, so a lost connection is reported as such even during another
    // operation.
    if (!isInternetReachable())
        return invokeIfSet(callback, eSocialResult::InternetReachable);
    if (m_isLogining)
        return invokeIfSet(callback, eSocialResult::Fail);
    whenSignedIn(callback, [this, callback] {
        openWithAutomaticConflictResolution(callback, &GameSocialGoogle::saveWithAutomaticConflictResolutionCallback);
    });
}

void GameSocialGoogle::saveWithAutomaticConflictResolutionCallback(bool success, const SavedGame& metadata)
{
    if (!success)
        return finish(eSocialResult::Fail);
    // An exception while the data is collected must still end in finish, or the flag would stay up
    // and the caller would get no answer.
    try {
        User::instance().saveAll();
        UserDataSerializer serializer;
        serializer.readAllData();
        // The service keeps the save with the longest played time, so passing it the date keeps the newest.
        saveGame(metadata, serializer.getParseCloudDataToByte(), TimeSpan(TimeHelper::now().ticks()));
    } catch (const std::exception& e) {
        Console::exception(e);
        finish(eSocialResult::Fail);
    }
}

void GameSocialGoogle::saveGame(const SavedGame& metadata, const std::string& savedData, TimeSpan totalPlaytime)
{
    gameServices().commitSavedGame(metadata, totalPlaytime, TimeHelper::now().toString(), savedData,
                                   std::bind_front(&GameSocialGoogle::saveGameCallback, Ref(this)));
}

void GameSocialGoogle::saveGameCallback(bool success, const SavedGame&)
{
    finish(resultOf(success));
}

void GameSocialGoogle::loadFromCloud(SocialResultCallback callback)
{
    if (!isInternetReachable())
        invokeIfSet(callback, eSocialResult::InternetReachable);
    else if (!m_isLogining)
        whenSignedIn(callback, [this, callback] { loadWork(callback); });
}

// The first of a load's two openings, which serves the question to the player.
void GameSocialGoogle::loadWork(SocialResultCallback callback)
{
    openWithAutomaticConflictResolution(std::move(callback), &GameSocialGoogle::askToLoad);
}

void GameSocialGoogle::askToLoad(bool success, const SavedGame& metadata)
{
    if (!success)
        return finishFailedLoad(metadata.keptAs);
    // A save stores the ticks of its date as the played time, so zero means that there is none.
    if (metadata.playedTime == TimeSpan())
        return finish(eSocialResult::NoCloudData);

    // Nothing is under way while the question is open, since a "no" is never heard of.
    m_isLogining = false;
    // Takes the callback along, since another operation may store its own in m_callback while the
    // question is open. If one is still running when the player agrees, the second opening answers
    // with Fail.
    const Action load = [self = Ref(this), callback = std::exchange(m_callback, nullptr)] {
        self->openWithAutomaticConflictResolution(callback,
                                                  &GameSocialGoogle::loadWithAutomaticConflictResolutionCallback);
    };
    // Turns the played time back into the date it was made from. The hour has 24-hour form without
    // a leading zero, such as 9:05:00.
    const std::string savedAt = DateTime(metadata.playedTime.ticks()).toString("MMM dd, yyyy(H:mm:ss)");
    post<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskLoad, savedAt), load);
}

void GameSocialGoogle::loadWithAutomaticConflictResolutionCallback(bool success, const SavedGame& metadata)
{
    if (success)
        loadGame(metadata);
    else
        finishFailedLoad(metadata.keptAs);
}

void GameSocialGoogle::loadGame(const SavedGame& metadata)
{
    gameServices().readSavedGame(metadata, std::bind_front(&GameSocialGoogle::loadGameCallback, Ref(this)));
}

void GameSocialGoogle::loadGameCallback(bool success, const std::string& data)
{
    // Keeps an empty cloud apart from a damaged save, which is what the parse test below detects.
    if (success && data.empty())
        return finish(eSocialResult::NoCloudData);
    if (!success)
        return finish(eSocialResult::Fail);
    // The data-loading scene drops the running game first, so only a sound save may get there. One that is not is put
    // out of the way, so that the next load does not fail the same way and a save can replace it.
    if (!UserDataSerializer::canParseCloudData(data))
        return finishFailedLoad(gameServices().setAsideSavedGame({GameConstants::SaveFileName}));

    const auto loadData = std::make_shared<LoadDataLoadSceneData>();
    loadData->data = data;
    GameSceneLoadingContainer::changeScene(eScene::LoadData, loadData);
    // Success means that the data passed the test and the scene change was requested, not that the
    // data has been loaded.
    finish(eSocialResult::Success);
}

// False also covers being offline, being signed out and a failed opening, so it does not prove
// that there is no save.
void GameSocialGoogle::existData(std::function<void(bool exists)> callback)
{
    getSavedDataTime([callback](std::int64_t ticks) { invokeIfSet(callback, ticks != 0); });
}

// Starts no sign-in and leaves the busy flag and m_callback alone; 0 stands for each case without
// a date.
void GameSocialGoogle::getSavedDataTime(std::function<void(std::int64_t ticks)> callback)
{
    if (!isInternetReachable() || !isLoggedIn())
        return invokeIfSet(callback, 0);
    gameServices().openSavedGame(GameConstants::SaveFileName, [callback](bool success, const SavedGame& metadata) {
        invokeIfSet(callback, success ? metadata.playedTime.ticks() : 0);
    });
}

void GameSocialGoogle::showAchievementsUI(SocialResultCallback callback)
{
    // The qualified name picks the base class's version; this class's own would lead back here.
    showScreen([this] { SocialGoogle::showAchievementsUI(); }, std::move(callback));
}

void GameSocialGoogle::showLeaderboardUI(SocialResultCallback callback)
{
    showScreen([this] { SocialGoogle::showLeaderboardUI(); }, std::move(callback));
}

void GameSocialGoogle::showScreen(Action show, SocialResultCallback callback)
{
    if (!isInternetReachable())
        return invokeIfSet(callback, eSocialResult::InternetReachable);
    if (!isLoggedIn() && m_isLogining)
        return;

    // The busy display appears only when a sign-in is needed, and the answer closes it on failure
    // as well as on success.
    const auto busy = isLoggedIn() ? nullptr : GameLoadingContainer::showBusy();
    const auto answer = [busy, show, callback](eSocialResult result) {
        if (busy)
            busy->done();
        if (result == eSocialResult::Success)
            show();
        invokeIfSet(callback, result);
    };
    // The same answer serves both ways: whenSignedIn calls it with Fail, and the work calls it
    // with Success.
    whenSignedIn(answer, [answer] { answer(eSocialResult::Success); });
}

void GameSocialGoogle::setLeaderboard(std::int64_t caughtFishCount)
{
    SocialGoogle::setLeaderboard(caughtFishCount, services::settings().caughtFishLeaderboardId, nullptr);
}

void GameSocialGoogle::setAchievementCaughtFishCount()
{
    const std::int64_t caught = User::instance().userInfo().caughtFishCount();
    for (const AchievementsRow* row : tableOf<AchievementsTable>().rows()) {
        // The value is a threshold: with 120 fish caught, rows of 50 and 100 are reported and one
        // of 150 is not. Rows passed earlier are reported again each time.
        if (row->achievementType == eAchievementType::CaughtFishCount && row->value <= caught)
            setAchievement(row->achievementId, Achieved, nullptr);
    }
}

void GameSocialGoogle::setAchievementCaughtFish(int fishId)
{
    for (const AchievementsRow* row : tableOf<AchievementsTable>().rows()) {
        // Here the value is a fish id, so it has to match exactly.
        if (row->achievementType == eAchievementType::CaughtFish && row->value == fishId)
            setAchievement(row->achievementId, Achieved, nullptr);
    }
}

void GameSocialApple::initialize(InitCallback)
{
    Console::trace("GameSocialApple config");
}

void GameSocialApple::showAchievementsUI(SocialResultCallback callback)
{
    showScreen([this] { SocialApple::showAchievementsUI(); }, std::move(callback));
}

void GameSocialApple::showLeaderboardUI(SocialResultCallback callback)
{
    showScreen([this] { SocialApple::showLeaderboardUI(); }, std::move(callback));
}

// Signs in through the service directly, without a busy display. The connection is required even
// when already signed in.
void GameSocialApple::showScreen(Action show, SocialResultCallback callback)
{
    if (!isInternetReachable())
        return invokeIfSet(callback, eSocialResult::InternetReachable);

    const auto answer = [self = Ref(this), show, callback](bool success, const std::string& /*error*/) {
        self->m_isLogining = false;
        if (success) {
            show();
            self->m_isShowing = true;
        }
        invokeIfSet(callback, resultOf(success));
    };
    if (isLoggedIn())
        return answer(true, "");
    // Raised before the call, so that an answer arriving within it still leaves the flag down.
    m_isLogining = true;
    gameServices().signIn(answer);
}
