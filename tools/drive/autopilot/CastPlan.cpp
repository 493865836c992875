#include "tools/drive/autopilot/CastPlan.h"

#include "game/data/user/User.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

#include <map>
#include <numbers>

namespace {

/// The rod's tip, from the boat's place on the water.
constexpr Vec2 RodTip{2.3f, 2.3f};
/// A cast lands this far ahead of the boat, plus the gauge's share of the line.
constexpr float ShortestCast = 5;
/// Winding up, the flight and the window of the catch.
constexpr float SecondsPerCast = 7;
/// That a fish goes for a bait that passes right through its home, and one that hangs there for a second.
constexpr float PassingChance = 0.5f, HangingChance = 0.15f;

struct Sighting {
    Vec2 home;
    /// How near a hook must come to its home to be noticed sooner or later.
    float notice;
    const FishRow* row;
    float worth;
};

std::vector<Sighting> lookAround(const Appraisal& worth)
{
    const float guard = User::instance().userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGuard).value_or(0);
    std::vector<Sighting> sightings;
    for (const auto& [uid, fish] : FishingFieldMap::current()->getFishesEnumerator()) {
        const bool isAway =
            fish->getCurStateCase() == Fish::eState::None || (fish->isSummonFish() && !fish->isSummoned());
        if (isAway || static_cast<float>(fish->sizeType()) <= guard)
            continue;
        const FishRow& row = rowOf<FishRow>(fish->tableId());
        const float notice = fish->searchDistance() + (row.fishType == eFishType::Deco ? -0.5f : 1.5f);
        sightings.push_back({fish->lifeAreaPoint(), notice, &row, worth(row)});
    }
    return sightings;
}

float radiusOfCast(float power)
{
    return glm::distance(RodTip, Vec2(ShortestCast + power * User::instance().userStatus().length(), 0));
}

/// Follows the hook down its quarter circle, and shares the bait's last bite out among the fish that it meets.
CastPlan judge(float boatX, Vec2 aim, const std::vector<Sighting>& sightings)
{
    const UserStatus& status = User::instance().userStatus();
    const Player& player = PlayScene::current()->player();
    const Vec2 tip = Vec2(boatX, 0) + RodTip;
    const float radius = std::clamp(glm::distance(tip, aim), radiusOfCast(0), radiusOfCast(1));
    const float secondsPerRadian = radius / player.fishHook().sinkSpeed();
    const float hidden = User::instance().userOptionItem().tryGetEquipAbilityValue(eAbilityType::HideBait).value_or(0);

    struct Meeting {
        float seconds, chance;
        const Sighting* fish;
    };
    std::vector<Meeting> meetings, neighbours;
    const float sinking = secondsPerRadian * std::numbers::pi_v<float> / 2;
    float interest = 0;
    for (const Sighting& fish : sightings) {
        const Vec2 offset = fish.home - tip;
        const float onArc = 1 - std::abs(glm::length(offset) - radius) / fish.notice;
        if (onArc <= 0)
            continue;
        if (const float seconds = secondsPerRadian * std::atan2(-offset.y, offset.x); offset.x > -1 && seconds > hidden)
            meetings.push_back({seconds, PassingChance * onArc, &fish});
        if (const float near = 1 - glm::distance(offset, Vec2(0, -radius)) / fish.notice; near > 0) {
            neighbours.push_back({0, HangingChance * near, &fish});
            interest += HangingChance * near;
        }
    }
    std::ranges::sort(meetings, {}, &Meeting::seconds);
    constexpr float patience = 40, step = 4;
    for (float waited = step; waited <= patience && interest > 0; waited += step)
        for (const Meeting& neighbour : neighbours)
            meetings.push_back({std::max(sinking, hidden) + waited, neighbour.chance * step, neighbour.fish});

    // By hit points: the chance that the bait has so many left.
    std::vector<float> bait(status.baitHp() + 1);
    bait.back() = 1;
    std::map<const FishRow*, float> earnings;
    float seconds = 0, gold = 0;
    for (const Meeting& meeting : meetings) {
        const float decides = bait[1] * meeting.chance;
        earnings[meeting.fish->row] += decides * meeting.fish->worth;
        gold += decides * meeting.fish->worth;
        seconds += decides * meeting.seconds;
        for (size_t hp = 1; hp < bait.size(); ++hp) {
            bait[hp - 1] += bait[hp] * meeting.chance;
            bait[hp] *= 1 - meeting.chance;
        }
    }
    seconds += (1 - bait[0]) * (sinking + patience / 2) + radius / status.hangedReelSpeed() + SecondsPerCast;
    // The voyage is shared by the casts that follow it.
    if (const float way = std::abs(boatX - player.position().x); way > 0)
        seconds += 2 + way / status.boatSpeed() / 3;

    CastPlan plan{boatX, aim, nullptr, gold / seconds};
    for (const Meeting& meeting : meetings)
        if (!plan.quarry || earnings[meeting.fish->row] > earnings[plan.quarry])
            plan.quarry = meeting.fish->row;
    return plan;
}

} // namespace

std::optional<CastPlan> planCast(const Appraisal& worth, const std::vector<Vec2>& shunned)
{
    const Player& player = PlayScene::current()->player();
    const float here = player.position().x;
    const bool isMoored = !isTutorialCompleted(eTutorial::Carry);
    // Short of the boat's limit, at which an ad would be offered.
    const float furthest = std::min(player.boatMoveEndPosX(), player.mapMoveEndPosX()) - 0.5f;

    const std::vector<Sighting> sightings = lookAround(worth);
    std::optional<CastPlan> best;
    for (const Sighting& fish : sightings) {
        if (fish.worth <= 0 || std::ranges::count(shunned, fish.home) > 0)
            continue;
        for (float boatX : {here, isMoored ? here : std::clamp(fish.home.x - RodTip.x, 0.f, furthest)})
            if (const CastPlan plan = judge(boatX, fish.home, sightings); plan.yield > (best ? best->yield : 0))
                best = plan;
    }
    return best;
}

float castPowerFor(Vec2 aim)
{
    const Vec2 tip = Vec2(PlayScene::current()->player().position().x, 0) + RodTip;
    const float radius = std::max(glm::distance(tip, aim), radiusOfCast(0));
    const float landing = RodTip.x + std::sqrt(radius * radius - RodTip.y * RodTip.y);
    return clamp01((landing - ShortestCast) / User::instance().userStatus().length());
}
