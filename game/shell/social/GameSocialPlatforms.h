#pragma once

#include "game/Prelude.h"
#include "klib/platform/social/SocialPlatforms.h"
#include "services/GameServices.h"

/// `InternetReachable` is the answer when the device is offline. `DamagedCloudData`: the cloud save could not be read,
/// and was kept out of the way where `GameSocialGoogle::damagedCloudCopy` says.
enum class eSocialResult { Fail, Success, InternetReachable, NotLogin, NoCloudData, DamagedCloudData };

using SocialResultCallback = std::function<void(eSocialResult)>;

/// The game's one social platform, and its cloud save: the player's whole state as one saved game. It signs in
/// when something needs that, and runs one operation at a time.
class GameSocialGoogle : public KLib::SocialGoogle {
public:
    /// Never calls back.
    void initialize(InitCallback callback) override;
    /// A sign-in or a step of a save or load is under way.
    bool isLogining() const { return m_isLogining; }

    /// Always reports exactly one result.
    void saveToCloud(SocialResultCallback callback);
    /// Asks the player, then restarts the game from the cloud save. Reports nothing when the player declines, or
    /// when another operation is under way.
    void loadFromCloud(SocialResultCallback callback);
    void existData(std::function<void(bool exists)> callback);
    /// When the cloud save was made, in a DateTime's ticks; 0 when there is none to be had.
    void getSavedDataTime(std::function<void(std::int64_t ticks)> callback);
    /// Where the last cloud save that a load found damaged is kept.
    const std::string& damagedCloudCopy() const { return m_damagedCloudCopy; }

    void showAchievementsUI(SocialResultCallback callback);
    void showLeaderboardUI(SocialResultCallback callback);
    void setLeaderboard(std::int64_t caughtFishCount);
    void setAchievementCaughtFishCount();
    void setAchievementCaughtFish(int fishId);

private:
    using SavedGame = services::SavedGame;
    using OpenStep = void (GameSocialGoogle::*)(bool success, const SavedGame& metadata);

    std::string getUserImageUrl() const override;

    /// Runs `work` once signed in; a refused sign-in reports `Fail`.
    void whenSignedIn(SocialResultCallback callback, Action work);
    void openWithAutomaticConflictResolution(SocialResultCallback callback, OpenStep cloudCallback);
    /// Ends the operation with its result.
    void finish(eSocialResult result);
    /// Ends a load that failed, telling a damaged save that was kept at `keptAs` from other failures.
    void finishFailedLoad(const std::string& keptAs);

    void saveWithAutomaticConflictResolutionCallback(bool success, const SavedGame& metadata);
    void saveGame(const SavedGame& metadata, const std::string& savedData, TimeSpan totalPlaytime);
    void saveGameCallback(bool success, const SavedGame& metadata);

    void loadWork(SocialResultCallback callback);
    void askToLoad(bool success, const SavedGame& metadata);
    void loadWithAutomaticConflictResolutionCallback(bool success, const SavedGame& metadata);
    void loadGame(const SavedGame& metadata);
    void loadGameCallback(bool success, const std::string& data);

    void showScreen(Action show, SocialResultCallback callback);

    SocialResultCallback m_callback;
    bool m_isLogining = false;
    std::string m_damagedCloudCopy;
};

/// The platform for Apple devices, which the game does not create. It has the two screens, and no cloud save.
class GameSocialApple : public KLib::SocialApple {
public:
    void initialize(InitCallback callback) override;
    bool isLogining() const { return m_isLogining; }
    bool isShowing() const { return m_isShowing; }
    void setShowing(bool isShowing) { m_isShowing = isShowing; }

    void showAchievementsUI(SocialResultCallback callback);
    void showLeaderboardUI(SocialResultCallback callback);

    void setLeaderboard() {}
    void setAchievement() {}
    void saveRestoreToCloud() {}
    void loadRestoreFromCloud() {}
    void saveToCloud(SocialResultCallback) {}
    void loadFromCloud(SocialResultCallback) {}
    void existData(std::function<void(bool)>) {}
    void getSavedDataTime(std::function<void(std::int64_t)>) {}

private:
    void showScreen(Action show, SocialResultCallback callback);

    bool m_isLogining = false;
    bool m_isShowing = false;
};

/// The platform that the friends list looks for, and that the game does not create.
class GameSocialFaceBook : public KLib::SocialFaceBook {};
