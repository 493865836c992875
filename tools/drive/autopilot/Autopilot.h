#pragma once

#include "game/data/tables/TableTypes.h"
#include "tools/drive/autopilot/CastPlan.h"
#include "tools/drive/autopilot/Errands.h"

/// A scripted player. It reads the world and the tables as a person reads the screen, but acts only by touches, and
/// takes no rewarded ad and no store purchase. From whatever state the game is in, it fishes, sells, buys what it can
/// afford, hunts each ground's boss and travels on. A step that cannot be done throws.
///
///     Autopilot(driver).playUntil([] { return User::instance().userMap().curMapId() == 3; }, 2 * 3600);
class Autopilot {
public:
    struct Entry {
        enum class Kind { Catch, Bait, Miss, Sale, Purchase, Arrival, Boss };

        double seconds;
        Kind kind;
        std::string what;
        std::int64_t gold;
    };

    explicit Autopilot(Driver& game) : m_game(game), m_hands(game), m_errands(m_hands) {}

    /// Asks `isDone` between casts, with the boat at rest and no window open. False when `limit` seconds pass first.
    bool playUntil(const std::function<bool()>& isDone, double limit);
    /// The last ground's boss is in the book.
    static bool hasFinished();

    /// Goes after one kind of fish on the present map with the best tackle that it can pay for, and summons it, and
    /// earns the summon again, as often as need be. False when `limit` seconds pass first.
    bool hunt(int fishId, double limit);
    void travelTo(int mapId);
    void enterEventMap();

    const std::vector<Entry>& diary() const { return m_diary; }
    /// Hears of each entry as it is made.
    std::function<void(const Entry&)> onEntry;

private:
    void playTurn();
    void goShopping();
    std::optional<Purchase> nextWish() const;
    void sell();
    void summon(const FishRow& fish);

    /// A boss or a summoned fish that is within its means and not in the book yet.
    const FishRow* trophy() const;
    void fishForGold();
    void fishFor(const FishRow& quarry);
    /// Puts the strongest item of an ability on the hook that is no stronger than `most` and costs up to `budget`.
    void rig(eAbilityType ability, float most, int budget, int count);
    /// Buys a bait for the quarry if that pays, or if it costs up to `budget`. False when one has to be caught.
    bool baitFor(const FishRow& quarry, int count, std::optional<std::int64_t> budget = {});
    void catchBaitFor(const FishRow& quarry);

    /// Makes the best cast that there is, and returns the catch, whose window is then open. The bait's last bite is
    /// kept from any fish that is not `welcome`; by default, from those that it cannot land.
    const FishRow* cast(const Appraisal& worth, FishFilter welcome = {});
    void awaitBite(const FishFilter& welcome);
    void reelUntil(const std::function<bool()>& isDone);
    bool isFishing() const;
    void keep(const FishRow* fish);

    void note(Entry::Kind kind, std::string what, std::int64_t gold = 0);

    Driver& m_game;
    Hands m_hands;
    Errands m_errands;
    std::vector<Entry> m_diary;
    /// Where casts have come back empty since the last purchase, which may have changed the odds.
    std::vector<engine::Vec2> m_badSpots;
};
