/*
 * Makes a save with the fish whose ids FISH lists, adding slots as needed, and 12000 gold, then
 * replaces the folder OUT with it.
 */
#include "tests/play/FishingTest.h"
#include <sstream>
struct ZSave : FishingTest {};
TEST_F(ZSave, Make)
{
    putToSea();
    std::istringstream in(getenv("FISH"));
    auto& a = user().userAquarium();
    for (int id; in >> id;) {
        if (!a.canAddFish(1, 1))
            a.addSlot(1);
        a.addFish(1, id);
    }
    user().userCurrency().increaseGold(12000);
    game().quit();
    std::filesystem::remove_all(getenv("OUT"));
    std::filesystem::copy(dataDir(), getenv("OUT"), std::filesystem::copy_options::recursive);
}
