#pragma once

#include "game/data/user/UserBase.h"

/// The player's switches and milestones, and what the scenes hand each other during one run.
class UserInfo : public UserSaved<UserInfoData> {
public:
    bool isActiveBgm() const { return m_saved.isActiveBgm; }
    void setActiveBgm(bool active);
    bool isActiveSE() const { return m_saved.isActiveSE; }
    void setActiveSE(bool active);
    bool isActiveVibration() const { return m_saved.isActiveVibration; }
    void setActiveVibration(bool active);
    bool isAskReview() const { return m_saved.isAskReview; }
    void setAskReview(bool asked);
    bool isNoAds() const { return m_saved.isNoAds; }
    void setNoAds(bool noAds);
    bool isShowCartoon() const { return m_saved.isShowCartoon; }
    void setShowCartoon(bool shown);
    std::int64_t caughtFishCount() const { return m_saved.caughtFishCount; }
    void addCaughtFishCount();

    // These are never saved.

    int curAquariumId = 1;
    /// The boat's x and the time of day, kept during a visit to the aquarium.
    float curPlayerPosX = 0;
    float curDayEvaluate = 0;
    /// Catches since the last interstitial.
    int fishingSuccessCount = 0;
    bool canOpenMoreGameWindow = false;
    /// The last cast failed at the bite.
    bool fishingFailed = false;
    bool fishingFailedByPower = false;
    int fishingFailedCountByPower = 0;
    bool isShowedMoveGuide = false;
    /// An ad was watched to sail further.
    bool canAddtionalMove = false;
    int aquariumExitCount = 0;

private:
    void load(const Data& data) override;
    void store(Data& data) const override { data = m_saved; }

    Data m_saved;
};
