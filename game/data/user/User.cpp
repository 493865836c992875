#include "game/data/user/User.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"

using Components = std::initializer_list<UserBase*>;

void User::initialize()
{
    for (UserBase* component : Components{
             &m_userInfo,     &m_userCurrency,     &m_userOptionItem, &m_userChest,    &m_userCrew,
             &m_userBoat,     &m_userCarry,        &m_userCatalog,    &m_userMap,      &m_userQuest,
             &m_userRod,      &m_userReel,         &m_userFishLine,   &m_userAquarium, &m_userDailyReserve,
             &m_userTutorial, &m_userShopFreeGold, &m_userStatus,     &m_userSummon,   &m_userContinuousLoginBait,
             &m_userEventMap, &m_userBossQuest})
        component->initialize();
    m_isInitialized = true;
}

RecordsRead User::load()
{
    const bool isFirstLaunch = UserDataSerializer::isDataEmpty();
    engine::Preferences& preferences = Application::current().preferences();
    // A newer version's save holds what this one does not keep when it stores its records, such as the members that
    // it added: the file as it was found stays beside it, so that going back to that version loses nothing.
    if (const int version = UserDataSerializer::storedFormat(); version > SaveFormatVersion)
        preferences.keepAsFound(format("version-{0}", version));
    UserDataSerializer records;
    RecordsRead read = records.readAllData();
    initialize();
    deserialize(records);
    if (isFirstLaunch || !read.reset.empty())
        saveAll();
    if (!isFirstLaunch && read.isWhole() && preferences.recovery() == engine::Preferences::Recovery::None)
        preferences.backUp();
    return read;
}

void User::deserialize(const UserDataSerializer& deserializer, bool /*isCloudData*/)
{
    // The maps come before the quests, which are drawn from those that are unlocked.
    for (UserBase* component : Components{
             &m_userInfo,     &m_userCurrency,     &m_userOptionItem, &m_userChest,    &m_userCrew,
             &m_userBoat,     &m_userCatalog,      &m_userCarry,      &m_userMap,      &m_userQuest,
             &m_userRod,      &m_userReel,         &m_userFishLine,   &m_userAquarium, &m_userDailyReserve,
             &m_userTutorial, &m_userShopFreeGold, &m_userSummon,     &m_userStatus,   &m_userContinuousLoginBait,
             &m_userEventMap, &m_userBossQuest})
        component->deserialize(deserializer);
    m_userStatus.calculate();
}

void User::saveAll()
{
    if (!m_isInitialized)
        return;
    for (UserBase* component :
         Components{&m_userInfo,     &m_userCurrency,     &m_userOptionItem, &m_userChest,   &m_userCrew,
                    &m_userBoat,     &m_userCarry,        &m_userMap,        &m_userQuest,   &m_userRod,
                    &m_userReel,     &m_userFishLine,     &m_userAquarium,   &m_userCatalog, &m_userDailyReserve,
                    &m_userTutorial, &m_userShopFreeGold, &m_userSummon,     &m_userStatus,  &m_userContinuousLoginBait,
                    &m_userEventMap, &m_userBossQuest})
        component->saveData();
    Console::debug("[All] Save");
}
