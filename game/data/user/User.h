#pragma once

#include "game/data/user/UserAquarium.h"
#include "game/data/user/UserCarry.h"
#include "game/data/user/UserCatalog.h"
#include "game/data/user/UserChest.h"
#include "game/data/user/UserCurrency.h"
#include "game/data/user/UserDailyRewards.h"
#include "game/data/user/UserEventMap.h"
#include "game/data/user/UserGear.h"
#include "game/data/user/UserInfo.h"
#include "game/data/user/UserMap.h"
#include "game/data/user/UserOptionItem.h"
#include "game/data/user/UserOwned.h"
#include "game/data/user/UserQuest.h"
#include "game/data/user/UserStatus.h"
#include "game/data/user/UserSummon.h"
#include "game/data/user/UserTutorial.h"
#include "klib/core/object/Singleton.h"

/// The root of the player's state.
class User : public KLib::NonMonoSingleton<User> {
public:
    /// What a start does: builds the state from the stored records, or a new player's. Records that start over are
    /// stored at once in their new form. Once every record of a saved game has been read well, the saves are backed
    /// up; a start that began a new game, or had to mend one, leaves the backup as it is.
    RecordsRead load();

    bool isInitialized() const { return m_isInitialized; }
    void initialize();
    /// Hands each component its record, then recalculates the status.
    void deserialize(const UserDataSerializer& deserializer, bool isCloudData = false);
    void saveAll();

    UserInfo& userInfo() { return m_userInfo; }
    UserCurrency& userCurrency() { return m_userCurrency; }
    UserOptionItem& userOptionItem() { return m_userOptionItem; }
    UserStatus& userStatus() { return m_userStatus; }
    UserChest& userChest() { return m_userChest; }
    UserCrew& userCrew() { return m_userCrew; }
    UserBoat& userBoat() { return m_userBoat; }
    UserCarry& userCarry() { return m_userCarry; }
    UserQuest& userQuest() { return m_userQuest; }
    UserRod& userRod() { return m_userRod; }
    UserReel& userReel() { return m_userReel; }
    UserFishLine& userFishLine() { return m_userFishLine; }
    UserAquarium& userAquarium() { return m_userAquarium; }
    UserCatalog& userCatalog() { return m_userCatalog; }
    UserMap& userMap() { return m_userMap; }
    UserDailyReserve& userDailyReserve() { return m_userDailyReserve; }
    UserTutorial& userTutorial() { return m_userTutorial; }
    UserShopFreeGold& userShopFreeGold() { return m_userShopFreeGold; }
    UserCoupon& userCoupon() { return m_userCoupon; }
    UserSummon& userSummon() { return m_userSummon; }
    UserContinuousLoginBait& userContinuousLoginBait() { return m_userContinuousLoginBait; }
    UserEventMap& userEventMap() { return m_userEventMap; }
    UserFriendSummon& userFriendSummon() { return m_userFriendSummon; }
    UserBossQuest& userBossQuest() { return m_userBossQuest; }

private:
    UserInfo m_userInfo;
    UserCurrency m_userCurrency;
    UserOptionItem m_userOptionItem;
    UserStatus m_userStatus;
    UserChest m_userChest;
    UserCrew m_userCrew;
    UserBoat m_userBoat;
    UserCarry m_userCarry;
    UserQuest m_userQuest;
    UserRod m_userRod;
    UserReel m_userReel;
    UserFishLine m_userFishLine;
    UserAquarium m_userAquarium;
    UserCatalog m_userCatalog;
    UserMap m_userMap;
    UserDailyReserve m_userDailyReserve;
    UserTutorial m_userTutorial;
    UserShopFreeGold m_userShopFreeGold;
    UserCoupon m_userCoupon;
    UserSummon m_userSummon;
    UserContinuousLoginBait m_userContinuousLoginBait;
    UserEventMap m_userEventMap;
    UserFriendSummon m_userFriendSummon;
    UserBossQuest m_userBossQuest;
    bool m_isInitialized = false;
};
