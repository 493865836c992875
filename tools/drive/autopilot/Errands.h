#pragma once

#include "tools/drive/autopilot/Hands.h"

struct BossQuestRow;
struct NormalSummonRow;
struct OptionItemRow;

/// Something lasting that gold buys: the next level of a piece of tackle, the next boat or the next crew member.
struct Purchase {
    enum class Kind { Rod, Line, Reel, Boat, Crew };

    Kind kind;
    /// Of the row that it leads to.
    int id;
    int price;
    /// As the shop calls it.
    std::string title;
};

/// What is on offer now, one of each kind at most.
std::vector<Purchase> nextPurchases();

/// What a player does in the game's windows, each by touches alone. An errand leaves its window open for the next.
class Errands {
public:
    explicit Errands(Hands& hands) : m_hands(hands) {}

    void sellCatch();
    /// A boat or a crew member is put to use at once, so the hold must be empty.
    void buy(const Purchase& purchase);
    /// Buys until there are `count` in the box, and puts one on the hook.
    void stock(const OptionItemRow& item, int count);
    void takeOff(const OptionItemRow& item);
    /// Those that cost no ad.
    void openChests();
    void claimBounty(const BossQuestRow& boss);
    void summon(const NormalSummonRow& summon);
    void travelTo(int mapId);
    void enterEventMap();

private:
    void travel(int nameId, const std::function<bool()>& hasArrived);

    Hands& m_hands;
};
