/*
 * Drives a fishing trip through touches on the screen and waits for the game's state to show that
 * each step took effect. A cast needs the game ready for it, so putToSea comes first; cast ends in
 * the state "Reeling", awaitBite waits for a fish on the hook, and reelIn holds the button until
 * that state ends. sailPast and keepFish finish with putToSea, so another cast can follow
 * directly.
 */
#include "tests/play/FishingTest.h"

#include "engine/scene/Template.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

FishingTest::FishingTest(DriverOptions options) : PlayTest(std::move(options))
{
    await("the saves to be read", [] { return user().isInitialized(); });
    user().userInfo().setShowCartoon(true);
    user().userTutorial().completeAll();
    user().userDailyReserve().reserve();
}

void FishingTest::stockBay(const std::string& members)
{
    // The comma goes in only with members, since a trailing one would spoil the JSON.
    Template::define("Map/Bay/BayField", R"({"extends": "Map/Common/Field", "children": {
        "Floor": {"extends": "Map/Bay/BayFloor"})" +
                                             (members.empty() ? "" : ", " + members) + "}}");
}

std::string FishingTest::nearFish(const std::string& species, int uid, const std::string& moreFields)
{
    // Doubled braces come out as single ones. The uid serves twice, in the child's name and as the
    // number by which fish() finds it.
    return format(R"("Fish{1}": {{"extends": "Fish/{0}", "position": [4, -3.2],
        "Fish": {{"uid": {1}, "lifeAreaDisX": 2, "lifeAreaDisY": 0.5 {2}}}}})",
                  species, uid, moreFields.empty() ? "" : ", " + moreFields);
}

void FishingTest::putToSea()
{
    awaitReadyToCast();
    game().wait(0.5);
}

void FishingTest::sailPast(float x)
{
    // Decided once, before the boat moves, so that passing x cannot turn the condition round.
    const bool isAhead = x > player().position().x;
    game().press({isAhead ? 900 : 300, 300});
    await("the boat to get there", [&] { return isAhead ? player().position().x >= x : player().position().x <= x; });
    game().release();
    putToSea();
}

void FishingTest::cast(float power)
{
    // The default power of 0.5 holds the button for about 0.42 seconds.
    constexpr double secondsToFullPower = 1 / 1.2;
    game().press(game().control("FishingButton"));
    game().wait(power * secondsToFullPower);
    game().release();
    awaitFishingState("Reeling");
}

void FishingTest::awaitBite()
{
    await(
        "a bite", [] { return static_cast<bool>(hook().hangedFish()); }, 60);
}

void FishingTest::awaitFishingState(const std::string& name)
{
    await(
        "the fishing state " + name, [&] { return game().state().fishingState == name; }, 60);
}

void FishingTest::reelIn()
{
    game().press(game().control("FishingButton"));
    await("the line to come in", [&] { return game().state().fishingState != "Reeling"; });
    game().release();
}

void FishingTest::landFish(float power)
{
    cast(power);
    awaitBite();
    reelIn();
    awaitWindow("UISuccessWindow");
}

void FishingTest::keepFish()
{
    tap("KeepButton");
    putToSea();
}

Player& FishingTest::player()
{
    return PlayScene::current()->player();
}

FishHook& FishingTest::hook()
{
    return player().fishHook();
}

Fish& FishingTest::fish(int uid)
{
    return *FishingFieldMap::current()->getFish(uid);
}
