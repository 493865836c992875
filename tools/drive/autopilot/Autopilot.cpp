#include "tools/drive/autopilot/Autopilot.h"

#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

namespace {

/// The power gauge fills this much in a second.
constexpr double GaugeSpeed = 1.2;
/// How long a hook may hang untouched before it is cast anew.
constexpr double Patience = 20;
/// Tackle is bought for a fish when it costs no more than this share of the fish's price.
constexpr float BaitShare = 0.3f, ExtraShare = 0.06f;
constexpr int BaitsAtATime = 8;
/// Trophies a second that a cast must promise before the autopilot gives up fishing for gold to try it.
constexpr float FairChance = 0.003f;

User& user()
{
    return User::instance();
}

FishHook& hook()
{
    return PlayScene::current()->player().fishHook();
}

int gradeOf(eSizeType size)
{
    return static_cast<int>(size);
}

bool rodHolds(const FishRow& fish)
{
    return fish.power <= user().userStatus().power();
}

bool baitTempts(const FishRow& fish)
{
    return gradeOf(fish.eSizeType) <= gradeOf(user().userStatus().eBaitSize()) + 1;
}

bool canLand(const FishRow& fish)
{
    return rodHolds(fish) && baitTempts(fish);
}

Appraisal only(const FishRow& quarry)
{
    return [&quarry](const FishRow& fish) { return fish.id == quarry.id ? 1.f : 0.f; };
}

/// Null on an event map.
const BossQuestRow* localBoss()
{
    return tableOf<BossQuestTable>().getRowByMap(user().userMap().curMapId());
}

const FishRow& fishOf(const NormalSummonRow& summon)
{
    return rowOf<FishRow>(rowOf<SummonRow>(summon.summonLinkId).fishLinkId);
}

bool isEarned(const NormalSummonRow& summon)
{
    const auto [count, needed] = user().userSummon().getConditionCount(summon.id);
    return count >= needed && summon.mapId == user().userMap().curMapId();
}

/// The summon that brings a fish on the present map; null for a fish that is always there.
const NormalSummonRow* summonOn(const FishRow& fish)
{
    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().rows())
        if (fishOf(*row).id == fish.id && row->mapId == user().userMap().curMapId())
            return row;
    return nullptr;
}

const OptionItemRow* strongestItem(eAbilityType ability, float most, std::int64_t budget)
{
    const OptionItemRow* best = nullptr;
    for (const OptionItemRow* item : tableOf<OptionItemTable>().rows())
        if (item->eAbilityType == ability && item->abilityValue <= most &&
            (item->price <= budget || user().userOptionItem().getCount(item->id) > 0) &&
            (!best || item->abilityValue > best->abilityValue))
            best = item;
    return best;
}

/// The shop's bait for a fish, if it costs up to `budget`: by default, if it is cheap enough to be worth it.
const OptionItemRow* shopBaitFor(const FishRow& fish, std::optional<std::int64_t> budget = {})
{
    const auto grade = static_cast<float>(gradeOf(fish.eSizeType) - 1);
    const OptionItemRow* bait = strongestItem(eAbilityType::BaitGrade, grade,
                                              budget.value_or(static_cast<std::int64_t>(fish.price * BaitShare)));
    return bait && bait->abilityValue == grade ? bait : nullptr;
}

/// What a cast at this fish earns, allowing for a bait that must first be bought or caught.
float priceLessBait(const FishRow& fish)
{
    const auto price = static_cast<float>(rodHolds(fish) ? fish.price : 0);
    if (price == 0 || baitTempts(fish))
        return price;
    if (const OptionItemRow* bait = shopBaitFor(fish))
        return std::max(price - static_cast<float>(bait->price), price * (1 - BaitShare));
    return price / static_cast<float>(gradeOf(fish.eSizeType) - gradeOf(user().userStatus().eBaitSize()));
}

/// A fish that is not `welcome` to the bait's last hit point is about to reach it.
bool isBaitInDanger(const FishFilter& welcome)
{
    if (user().userStatus().curBaitHp() != 1)
        return false;
    return std::ranges::any_of(FishingFieldMap::current()->getFishesEnumerator(), [&](const auto& entry) {
        const Fish& fish = *entry.second;
        return fish.getCurStateCase() == Fish::eState::Follow && !welcome(rowOf<FishRow>(fish.tableId())) &&
               glm::distance(fish.headPosition(), hook().positionVec2()) < fish.searchDistance() / 2;
    });
}

} // namespace

bool Autopilot::hasFinished()
{
    return user().userCatalog().containFish(tableOf<BossQuestTable>().rows().back()->fishId);
}

bool Autopilot::playUntil(const std::function<bool()>& isDone, double limit)
{
    const double deadline = m_game.playedSeconds() + limit;
    for (m_hands.returnToSea(); !isDone(); m_hands.returnToSea()) {
        if (m_game.playedSeconds() > deadline)
            return false;
        playTurn();
    }
    return true;
}

void Autopilot::playTurn()
{
    m_errands.openChests();
    for (const BossQuestRow* boss : tableOf<BossQuestTable>().rows())
        if (user().userBossQuest().isHunted(boss->id) && !user().userBossQuest().isRewarded(boss->id))
            m_errands.claimBounty(*boss);
    goShopping();
    if (const int newest = user().userMap().getAcquired().back(); newest != user().userMap().curMapId())
        travelTo(newest);
    m_hands.returnToSea();

    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().rows())
        if (isEarned(*row) && rodHolds(fishOf(*row)))
            summon(fishOf(*row));
    if (const FishRow* quarry = trophy())
        fishFor(*quarry);
    else
        fishForGold();
}

bool Autopilot::hunt(int fishId, double limit)
{
    const FishRow& quarry = rowOf<FishRow>(fishId);
    const NormalSummonRow* summons = summonOn(quarry);
    const double deadline = m_game.playedSeconds() + limit;
    for (m_hands.returnToSea(); !user().userCatalog().containFish(fishId); m_hands.returnToSea()) {
        if (m_game.playedSeconds() > deadline)
            return false;
        if (user().userCarry().count() >= user().userStatus().maxCarry())
            sell();
        const bool isAway = summons && SummonManager::instance().curSummonedId() != summons->summonLinkId;
        // A summon that has run out is earned again by catching the fish that it asks for.
        if (isAway && !isEarned(*summons)) {
            fishFor(rowOf<FishRow>(summons->conditionFishLinkId));
            continue;
        }
        // The book is worth any bait: a stock of it spares a climb after each cast that another fish spoils, and a
        // summoned fish stays only for a while, so the bait is made ready first.
        if (baitFor(quarry, BaitsAtATime, user().userCurrency().gold()) && isAway)
            m_errands.summon(*summons);
        fishFor(quarry);
    }
    return true;
}

void Autopilot::travelTo(int mapId)
{
    m_hands.returnToSea();
    m_errands.travelTo(mapId);
    m_hands.returnToSea();
    note(Entry::Kind::Arrival, StringHelper::get(rowOf<MapRow>(mapId).mapNameId));
}

void Autopilot::enterEventMap()
{
    m_hands.returnToSea();
    m_errands.enterEventMap();
    m_hands.returnToSea();
}

void Autopilot::summon(const FishRow& fish)
{
    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().rows())
        if (fishOf(*row).id == fish.id && isEarned(*row) && !SummonManager::instance().isCurSummoned())
            m_errands.summon(*row);
    m_hands.returnToSea();
}

void Autopilot::goShopping()
{
    const UserCarry& hold = user().userCarry();
    const auto canPay = [](const std::optional<Purchase>& wish, int more) {
        return wish && wish->price <= user().userCurrency().gold() + more;
    };
    if (!isTutorialCompleted(eTutorial::Carry))
        return;
    const float bonus = rowOf<CrewRow>(user().userCrew().equipId()).goldBonusRate;
    if (hold.count() >= user().userStatus().maxCarry() ||
        canPay(nextWish(), static_cast<int>(hold.getPrice() * (1 + bonus))))
        sell();
    for (auto wish = nextWish(); canPay(wish, 0); wish = nextWish()) {
        m_errands.buy(*wish);
        m_badSpots.clear();
        note(Entry::Kind::Purchase, format("{0} {1}", wish->title, wish->id), wish->price);
    }
}

std::optional<Purchase> Autopilot::nextWish() const
{
    // By Purchase::Kind: how much dearer than a line it may be and still come first.
    constexpr float keenness[] = {2, 1, 0.6f, 4, 3};
    std::vector<Purchase> offers = nextPurchases();
    // A rod that holds the boss is good enough until the next ground.
    if (const BossQuestRow* boss = localBoss(); boss && rodHolds(rowOf<FishRow>(boss->fishId)))
        std::erase_if(offers, [](const Purchase& offer) { return offer.kind == Purchase::Kind::Rod; });
    if (offers.empty())
        return std::nullopt;
    return std::ranges::min(offers, {}, [&](const Purchase& offer) {
        return static_cast<float>(offer.price) / keenness[static_cast<int>(offer.kind)];
    });
}

void Autopilot::sell()
{
    const std::int64_t before = user().userCurrency().gold();
    m_errands.sellCatch();
    if (const std::int64_t takings = user().userCurrency().gold() - before; takings > 0)
        note(Entry::Kind::Sale, "the catch", takings);
}

const FishRow* Autopilot::trophy() const
{
    std::vector<int> candidates;
    if (const SummonRow* summoned = tryRowOf<SummonRow>(SummonManager::instance().curSummonedId()))
        candidates.push_back(summoned->fishLinkId);
    if (const BossQuestRow* boss = localBoss(); boss && !user().userCatalog().containFish(boss->fishId))
        candidates.push_back(boss->fishId);
    for (int id : candidates) {
        const FishRow& fish = rowOf<FishRow>(id);
        if (const auto plan = rodHolds(fish) ? planCast(only(fish)) : std::nullopt; plan && plan->yield > FairChance)
            return &fish;
    }
    return nullptr;
}

void Autopilot::fishForGold()
{
    const std::optional<CastPlan> plan = planCast(priceLessBait, m_badSpots);
    if (plan && isTutorialCompleted(eTutorial::Carry)) {
        if (!baitFor(*plan->quarry, BaitsAtATime))
            return catchBaitFor(*plan->quarry);
        rig(eAbilityType::Sinker, 99, static_cast<int>(plan->quarry->price * ExtraShare), BaitsAtATime);
    }
    keep(cast([](const FishRow& fish) { return canLand(fish) ? static_cast<float>(fish.price) : 0.f; }));
}

void Autopilot::fishFor(const FishRow& quarry)
{
    if (!baitFor(quarry, 1))
        return catchBaitFor(quarry);
    const int budget = static_cast<int>(quarry.price * BaitShare);
    rig(eAbilityType::BaitGuard, static_cast<float>(gradeOf(quarry.eSizeType) - 1), budget, 1);
    rig(eAbilityType::HideBait, 99, budget, 1);
    rig(eAbilityType::Sinker, 99, budget, 1);
    // A bait that cost a whole climb is kept from every other fish. Any other bait is lost to whatever nibbled at it
    // once the hook is reeled away, so a fish that takes it may as well be landed: it is then out of the way until it
    // comes back.
    const UserStatus& status = user().userStatus();
    const bool isClimbed =
        status.eBaitSize() > status.eDefaultBaitSize() && !user().userOptionItem().isEquip(eAbilityType::BaitGrade);
    const FishFilter onlyQuarry = [&quarry](const FishRow& fish) { return fish.id == quarry.id; };
    keep(cast(only(quarry), isClimbed ? onlyQuarry : FishFilter(canLand)));
}

void Autopilot::rig(eAbilityType ability, float most, int budget, int count)
{
    const std::int64_t gold = user().userCurrency().gold();
    UserOptionItem& box = user().userOptionItem();
    if (const OptionItemRow* item = strongestItem(ability, most, std::min<std::int64_t>(budget, gold))) {
        const int inBox = box.getCount(item->id);
        m_errands.stock(*item, inBox > 0 ? inBox : static_cast<int>(std::min<std::int64_t>(count, gold / item->price)));
    } else if (box.isEquip(ability)) {
        m_errands.takeOff(rowOf<OptionItemRow>(*box.tryGetEquipIdByAbility(ability)));
    }
}

bool Autopilot::baitFor(const FishRow& quarry, int count, std::optional<std::int64_t> budget)
{
    if (baitTempts(quarry))
        return true;
    const OptionItemRow* bait = shopBaitFor(quarry, budget);
    if (!bait)
        return false;
    if (!user().userCurrency().canDecreaseGold(bait->price))
        sell();
    rig(eAbilityType::BaitGrade, bait->abilityValue, bait->price, count);
    return baitTempts(quarry);
}

void Autopilot::catchBaitFor(const FishRow& quarry)
{
    const auto isNextRung = [](const FishRow& fish) {
        return fish.fishType == eFishType::Fish && canLand(fish) && fish.eSizeType > user().userStatus().eBaitSize();
    };
    rig(eAbilityType::BaitGuard, 0, 0, 0);
    const FishRow* fish = cast([&](const FishRow& fish) { return isNextRung(fish) ? 1.f : 0.f; });
    if (!fish || !isNextRung(*fish) || fish->price >= quarry.price)
        return keep(fish);
    m_hands.pursue("use the catch as bait", [] { return !hook().hangedFish(); }, {named("BaitButton")});
    note(Entry::Kind::Bait, StringHelper::get(fish->nameId));
}

void Autopilot::keep(const FishRow* fish)
{
    if (!fish)
        return;
    m_hands.returnToSea();
    const bool isBoss = tableOf<BossQuestTable>().getRowByFish(fish->id);
    note(isBoss ? Entry::Kind::Boss : Entry::Kind::Catch, StringHelper::get(fish->nameId), fish->price);
}

const FishRow* Autopilot::cast(const Appraisal& worth, FishFilter welcome)
{
    if (!welcome)
        welcome = canLand;
    m_hands.returnToSea();
    const std::optional<CastPlan> plan = planCast(worth, m_badSpots);
    if (!plan) {
        // Everything that it wants has been tried, or caught and has yet to come back.
        m_badSpots.clear();
        m_game.wait(5);
        return nullptr;
    }
    // A chest on the way may stop the boat with a word from the tutorial.
    for (int tries = 0; tries < 3 && std::abs(plan->boatX - PlayScene::current()->player().position().x) > 0.5f;
         ++tries) {
        m_hands.sailTo(plan->boatX);
        m_hands.returnToSea();
    }

    m_game.press(m_game.control("FishingButton"));
    m_game.wait(castPowerFor(plan->aim) / GaugeSpeed);
    m_game.release();
    if (m_game.waitFor([this] { return isFishing(); }, 10)) {
        awaitBite(welcome);
        reelUntil([] { return false; });
    }

    const Ref<Fish> fish = hook().hangedFish();
    if (!fish) {
        m_badSpots.push_back(plan->aim);
        note(Entry::Kind::Miss, StringHelper::get(plan->quarry->nameId));
        return nullptr;
    }
    m_game.waitFor([this] { return !m_hands.topWindow().empty(); }, 5);
    // Time to admire it.
    m_game.wait(1.5);
    return &rowOf<FishRow>(fish->tableId());
}

void Autopilot::awaitBite(const FishFilter& welcome)
{
    double lastChange = m_game.playedSeconds();
    int baitHp = 0;
    float depth = 0;
    while (isFishing() && !hook().hangedFish() && m_game.playedSeconds() < lastChange + Patience) {
        const bool isSinking = hook().position().y < std::exchange(depth, hook().position().y) - 0.05f;
        if (std::exchange(baitHp, user().userStatus().curBaitHp()) != baitHp || isSinking || hook().isHide())
            lastChange = m_game.playedSeconds();
        if (isBaitInDanger(welcome))
            reelUntil([&] { return !isBaitInDanger(welcome); });
        else if (!m_hands.followTutorial())
            m_game.wait(0.15);
    }
}

void Autopilot::reelUntil(const std::function<bool()>& isDone)
{
    const auto isOver = [&] { return !isFishing() || isDone(); };
    const double deadline = m_game.playedSeconds() + 120;
    while (!isOver()) {
        if (m_game.playedSeconds() > deadline)
            throw std::runtime_error("The autopilot failed to reel in.");
        if (m_hands.followTutorial())
            continue;
        m_game.press(m_game.control("FishingButton"));
        m_game.waitFor([&] { return isOver() || TutorialManager::instance().isRunning(); }, 60);
        m_game.release();
    }
}

bool Autopilot::isFishing() const
{
    return PlayScene::current()->fishingMgr().getCurStateCase() == eFishingState::Reeling;
}

void Autopilot::note(Entry::Kind kind, std::string what, std::int64_t gold)
{
    m_diary.push_back({m_game.playedSeconds(), kind, std::move(what), gold});
    if (onEntry)
        onEntry(m_diary.back());
}
