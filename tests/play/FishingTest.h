#pragma once

#include "game/data/user/User.h"
#include "game/shell/messages/StateIds.h"
#include "tests/play/PlayTest.h"

class Fish;
class FishHook;
class Player;

/// A player who has seen the cartoon and finished the tutorial, and the moves of fishing as touches.
class FishingTest : public PlayTest {
protected:
    explicit FishingTest(DriverOptions options = {});

    /// Replaces the bay's fish and chests, over its real floor. `members` are children, as a template writes them.
    static void stockBay(const std::string& members);
    /// A member for stockBay: a fish that keeps to a small area where a half-power cast from the port comes to hang.
    static std::string nearFish(const std::string& species, int uid, const std::string& moreFields = {});

    /// Waits out the title, until touches count.
    void putToSea();
    /// Holds that side of the screen until the boat has passed x, and lets it coast to a stop.
    void sailPast(float x);
    /// Returns when the hook is in the water.
    void cast(float power = 0.5f);
    void awaitBite();
    void awaitFishingState(const std::string& name);
    /// Holds the button until the hook is out of the water.
    void reelIn();
    /// A whole cast, up to the open window of the catch.
    void landFish(float power = 0.5f);
    void keepFish();

    static User& user() { return User::instance(); }
    static Player& player();
    static FishHook& hook();
    static Fish& fish(int uid);
};
