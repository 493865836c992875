/*
 * Builds saves by starting a real game, changing the player through the game's own user data,
 * storing it and quitting. The records are thus written by the code that will later read them. It
 * also supplies the options, seeds and record dumps that tests share.
 */
#include "tests/play/monkey/Saves.h"

#include "engine/system/Preferences.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/ui/tutorial/TutorialSteps.h"

#include <cstdlib>

namespace {

/// Unlocks, catches and buys everything up to that ground.
void conquer(int lastGround, Random& random)
{
    User& user = User::instance();
    const int grounds = static_cast<int>(user.userMap().maps().size());
    // Grounds count from 1, and the boat and crew of a ground go by its number.
    for (int ground = 1; ground <= lastGround; ++ground) {
        user.userMap().acquire(ground);
        user.userMap().entry(ground);
        user.userBoat().acquire(ground);
        user.userCrew().acquire(ground);
    }
    // The upper bound is exclusive, so the current map is one of those just acquired.
    user.userMap().setCurMapId(random.range(1, lastGround + 1));
    user.userBoat().equip(lastGround);
    // Conquering the last ground takes the gear to its maximum. Otherwise it stops at three levels
    // per ground, so at level 6 for ground 2, or sooner at its maximum.
    for (UserGearLevel* gear :
         std::initializer_list<UserGearLevel*>{&user.userRod(), &user.userReel(), &user.userFishLine()})
        while (!gear->isMaxLevel() && (lastGround == grounds || gear->level() < 3 * lastGround))
            gear->upgrade();

    std::vector<int> caught;
    for (const FishRow* fish : tableOf<FishTable>().rows())
        if (std::ranges::any_of(fish->habitatMapIds, [&](int ground) { return ground <= lastGround; }))
            caught.push_back(fish->id);
    for (const int id : caught) {
        user.userCatalog().addFish(id);
        user.userBossQuest().setHuntedByFish(id);
        for (int count = random.range(0, 10); count > 0; --count)
            user.userSummon().setConditionCount(id);
    }
    // Needs at least one fish in the conquered grounds, or there is no index to draw.
    const auto anyCaught = [&] { return caught[random.range(0, static_cast<int>(caught.size()))]; };
    for (int count = 0; count < 3; ++count) {
        user.userCarry().addFish(anyCaught());
        user.userAquarium().addFish(user.userInfo().curAquariumId, anyCaught());
    }
}

} // namespace

const char* nameOf(Progress progress)
{
    // The order must follow the Progress enum, whose value is the index.
    return std::array{"new", "middle", "finished"}[static_cast<size_t>(progress)];
}

DriverOptions quietGame(const std::filesystem::path& dataDir, std::uint64_t seed)
{
    // The locale and the print level hold for the whole process, so they also affect later games
    // in it.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    log::setPrintLevel(std::getenv("LUREWICK_LOG") ? log::Level::Trace : log::Level::Off);
    return {.dataDir = dataDir, .seed = seed};
}

void writeSaves(const std::filesystem::path& dataDir, Progress progress, std::uint64_t seed)
{
    // A new player has no saves, so the folder stays empty.
    if (progress == Progress::New)
        return;
    Driver game(quietGame(dataDir, seed));
    // The user data can be changed only once the game has set it up.
    if (!game.waitFor([] { return User::instance().isInitialized(); }, 30))
        throw std::runtime_error("The game did not start");

    Random random(seed);
    User& user = User::instance();
    user.userInfo().setShowCartoon(true);
    if (progress == Progress::Middle) {
        // The lessons of the menus are still to come.
        for (const TutorialRow* step : tableOf<TutorialTable>().rows())
            if (step->id < eTutorial::Upgrade)
                user.userTutorial().complete(step->id);
        // Gives 1 to 3 grounds.
        conquer(random.range(1, 4), random);
        user.userCurrency().increaseGold(random.range(0, 5'000));
    } else {
        user.userTutorial().completeAll();
        conquer(static_cast<int>(user.userMap().maps().size()), random);
        user.userCurrency().increaseGold(5'000'000'000);
    }
    user.userChest().acquireChest(1, 1, 2);
    // Stores the changes before the game goes, as the next game knows them from the folder alone.
    user.saveAll();
    game.quit();
}

StoredRecords storedRecords(const Preferences& preferences)
{
    StoredRecords records;
    // Relies on the keys running from 0 without gaps.
    for (int key = 0; key < UserDataKeyCount; ++key) {
        const char* name = nameOf(static_cast<eUserDataKey>(key));
        records[name] = preferences.getString(name);
    }
    return records;
}

std::uint64_t firstSeed()
{
    const char* text = std::getenv("LUREWICK_SEED");
    // Text that does not start with a number makes stoull throw, so a mistyped seed does not pass
    // for 1.
    return text ? std::stoull(text) : 1;
}
