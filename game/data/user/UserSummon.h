#pragma once

#include "engine/system/DateTime.h"
#include "game/data/user/UserBase.h"
#include "klib/platform/social/SocialTypes.h"

/// The catches counted towards each special fish.
class UserSummon : public UserSaved<UserSummonData> {
public:
    struct Summon {
        int summonId = 0;
        int fishId = 0;
        int conditionFishId = 0;
        int maxConditionCount = 0;
        int conditionCount = 0;
    };
    struct Progress {
        int count = 0;
        int maxCount = 0;
    };

    Progress getConditionCount(int normalSummonId) const;
    /// Whether any summon is ready.
    bool canSummon() const;
    /// Counts one catch, though not for the summon that is out on the field.
    void setConditionCount(int conditionFishId);
    /// The next special fish that has just become ready, or 0.
    int dequeueCompleteFish();
    void summon(int normalSummonId);

private:
    void setDefaults() override;
    void load(const Data& data) override;
    void store(Data& data) const override;

    OrderedMap<int, Summon> m_summons;
    std::deque<int> m_completeQueue;
};

struct UserFriendSummonData {
    struct FriendData {
        KLib::eSocialPlatform platform{};
        std::string id;
        bool isConfirm = false;
    };

    struct Data {
        int confirmCount = 0;
        std::string confirmResetTime;
        std::vector<FriendData> friendDatas;
    };
};

/// The friends who were confirmed today towards a summon. It is never saved.
class UserFriendSummon : public UserBase {
public:
    void setData(UserFriendSummonData::Data data) { m_data = std::move(data); }

    int confirmCount() const { return m_data.confirmCount; }
    bool isConfirm(KLib::eSocialPlatform platform, const std::string& id) const;
    void confirm(KLib::eSocialPlatform platform, const std::string& id);
    bool canSummon() const;
    void summon() { m_data.confirmCount = 0; }
    /// Lets every friend be confirmed again once a day has passed.
    void updateCheckConfirmReset();

private:
    UserFriendSummonData::Data m_data;
};
