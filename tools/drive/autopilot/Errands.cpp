/*
 * Turns each errand into a goal and a route of controls, and leaves the tapping to Hands::pursue,
 * which returns once the goal holds and throws if that takes too long. A route runs from the
 * button that opens a window to the last one to press; pursue tries it from the end, so an errand
 * can begin with its window already open. Goals read the game's own data, not the screen.
 */
#include "tools/drive/autopilot/Errands.h"

#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/world/field/SummonManager.h"
#include "game/world/field/eChest.h"
#include "game/world/play/PlayScene.h"

namespace {

using Kind = Purchase::Kind;

User& user()
{
    return User::instance();
}

// Every kind but Rod and Line yields the reel, so Boat and Crew must go to ownedOf instead.
const UserGearLevel& gearOf(Kind kind)
{
    if (kind == Kind::Rod)
        return user().userRod();
    if (kind == Kind::Line)
        return user().userFishLine();
    return user().userReel();
}

const UserOwned& ownedOf(Kind kind)
{
    if (kind == Kind::Boat)
        return user().userBoat();
    return user().userCrew();
}

// Offers the row whose id follows the equipped one: with boat 3 in use, row 4. When the table has
// no such row, nothing is added.
template <class Row>
void offerNext(std::vector<Purchase>& offers, Kind kind)
{
    if (const Row* row = tryRowOf<Row>(ownedOf(kind).equipId() + 1))
        offers.push_back({kind, row->id, row->price, StringHelper::get(row->nameId)});
}

std::vector<ControlFinder> routeToItem(const OptionItemRow& item, const std::string& button)
{
    return {named("ShopButton"), named("ItemTab"), onCard(StringHelper::get(item.nameId), button)};
}

} // namespace

std::vector<Purchase> nextPurchases()
{
    std::vector<Purchase> offers;
    for (const auto& [kind, name] :
         {std::pair(Kind::Rod, eString::Rod), {Kind::Line, eString::FishLine}, {Kind::Reel, eString::Reel}})
        if (const UserGearLevel& gear = gearOf(kind); !gear.isMaxLevel())
            offers.push_back({kind, gear.tableId() + 1, gear.upgradePrice(), StringHelper::get(name)});
    offerNext<BoatRow>(offers, Kind::Boat);
    offerNext<CrewRow>(offers, Kind::Crew);
    return offers;
}

void Errands::sellCatch()
{
    m_hands.pursue("sell the catch", [] { return user().userCarry().count() == 0; },
                   {named("HoldButton"), named("SellButton")});
}

void Errands::buy(const Purchase& purchase)
{
    const std::string goal = "buy " + purchase.title;
    if (purchase.kind != Kind::Boat && purchase.kind != Kind::Crew) {
        // The tutorial may spend the gold on something else first.
        const UserGearLevel& gear = gearOf(purchase.kind);
        // Returning does not prove that the level was gained, since the goal also holds once
        // canUpgrade() turns false.
        return m_hands.pursue(goal, [&] { return gear.tableId() >= purchase.id || !gear.canUpgrade(); },
                              {named("TackleButton"), onCard(purchase.title, "UpgradeButton")});
    }
    // Owning is not enough: the goal is the equipped id. EquipButton comes last and so is tried
    // first; BuyButton gets its turn while the card shows no EquipButton.
    m_hands.pursue(goal, [&] { return ownedOf(purchase.kind).equipId() == purchase.id; },
                   {named("ShopButton"), named(purchase.kind == Kind::Boat ? "BoatTab" : "CrewTab"),
                    onCard(purchase.title, "BuyButton"), onCard(purchase.title, "EquipButton")});
}

// The count is a total, not an addition: with 3 in the box and a count of 5, buying ends once the
// box holds 5.
void Errands::stock(const OptionItemRow& item, int count)
{
    const UserOptionItem& box = user().userOptionItem();
    m_hands.pursue(
        "buy tackle", [&] { return box.getCount(item.id) >= count; }, routeToItem(item, "BuyButton"));
    m_hands.pursue(
        "equip tackle", [&] { return box.isEquip(item.id); }, routeToItem(item, "EquipButton"));
}

void Errands::takeOff(const OptionItemRow& item)
{
    m_hands.pursue(
        "take tackle off", [&] { return !user().userOptionItem().isEquip(item.id); },
        routeToItem(item, "UnequipButton"));
}

void Errands::openChests()
{
    const auto isSilver = [](const auto& entry) { return entry.second.tableId == static_cast<int>(eChest::Silver); };
    m_hands.pursue("open the chests", [&] { return std::ranges::none_of(user().userChest().chests(), isSilver); },
                   {named("SilverChestIcon"), named("GetButton")});
}

void Errands::claimBounty(const BossQuestRow& boss)
{
    // Boss ids start at 1 and nth() counts from 0, so boss 3 is BossGround 2. While the reward
    // button is unresponsive, enabled() passes it over and the ground is tapped instead.
    m_hands.pursue("claim a bounty", [&] { return user().userBossQuest().isRewarded(boss.id); },
                   {named("BookButton"), named("BossTab"), nth("BossGround", boss.id - 1), enabled("RewardButton")});
}

void Errands::summon(const NormalSummonRow& summon)
{
    const FishRow& fish = rowOf<FishRow>(rowOf<SummonRow>(summon.summonLinkId).fishLinkId);
    // The goal names no fish, so nothing is tapped if one counts as summoned already.
    m_hands.pursue("summon a fish", [] { return SummonManager::instance().isCurSummoned(); },
                   {named("BookButton"), named("SummonTab"), onCard(StringHelper::get(fish.nameId), "SummonButton"),
                    named("YesButton")});
}

void Errands::travelTo(int mapId)
{
    travel(rowOf<MapRow>(mapId).mapNameId, [mapId] { return user().userMap().curMapId() == mapId; });
}

void Errands::enterEventMap()
{
    travel(rowOf<EventMapRow>(user().userEventMap().admissionEventMapId()).mapNameId,
           [] { return PlayScene::playType() == ePlayType::Event; });
}

void Errands::travel(int nameId, const std::function<bool()>& hasArrived)
{
    const std::string name = StringHelper::get(nameId);
    // With no button named, onCard() takes the first one shown on the card.
    m_hands.pursue("travel to " + name, hasArrived,
                   {named("BookButton"), named("MapTab"), onCard(name), named("YesButton")});
}
