/*
 * Fills a fishing ground from the objects below it and keeps it running. Fish and chests are
 * gathered first, and the culling set is then built from the gathered fish, so that step must come
 * last. Each update moves the active fish and their bounding spheres, and the culling group
 * answers with changes of visibility, which cullFish turns into switching fish on or off. Which
 * fish and chests are away is not stored here but asked of the scheduler or the user's event data.
 */
#include "game/world/field/FishingFieldMap.h"

#include "engine/graphics/Camera.h"
#include "game/data/user/User.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/world/field/Chest.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

namespace {

// The key depends on the type of work: a fish's or chest's uid for a respawn, the summon table id
// for a summon.
bool hasWork(eScheduler type, int key)
{
    return GameSchedulerManager::instance().GetScheduleWork(type, key) != nullptr;
}

// On an event map a fish is away once the user's event data contains it, and the scheduler is not
// asked. Elsewhere it is away while its respawn is pending.
bool isAway(const Fish& fish)
{
    if (PlayScene::playType() == ePlayType::Event)
        return User::instance().userEventMap().containsFish(fish.uid());
    return hasWork(eScheduler::RespawnFish, fish.uid());
}

bool isOfRunningSummon(const Fish& fish)
{
    return fish.isSummonFish() && fish.summonTableId() == SummonManager::instance().curSummonedId();
}

// Returns a copy. A missing key gives a null reference or an empty list, so callers can loop over
// a group that doesn't exist.
template <class Value>
Value valueOrEmpty(const OrderedMap<int, Value>& map, int key)
{
    const Value* value = map.find(key);
    return value ? *value : Value();
}

} // namespace

Ref<FishingFieldMap> FishingFieldMap::current()
{
    const Ref<PlayScene> scene = PlayScene::current();
    return scene ? scene->fieldMap() : nullptr;
}

void FishingFieldMap::initialize()
{
    initializeFish();
    initializeChest();
    initializeCulling();
}

void FishingFieldMap::initializeFish()
{
    // Needs a current play scene, since every fish is given the hook of that scene's player.
    const FishCreateData createData{.fieldMap = this, .target = PlayScene::current()->player().fishHook()};
    for (const Ref<Fish>& fish : object().getAllInChildren<Fish>()) {
        fish->object().setRotation(0);
        fish->initialize(createData);
        fish->object().setActive(false);

        // Both must hold: the fish belongs to the current summon, and that summon's work is still
        // scheduled.
        if (isOfRunningSummon(*fish) && hasWork(eScheduler::Summon, fish->summonTableId()))
            fish->setActiveSummon(true, true);
        // A fish that is away isn't set to patrol, but it is still listed below, so getFish can
        // find it.
        if (!isAway(*fish))
            fish->setStateCase(Fish::eState::Patrol);

        m_fishes.add(fish->uid(), fish);
        if (fish->isSummonFish())
            m_summonFishes[fish->summonTableId()].push_back(fish);
    }
    Console::trace("Init Fish Count : {0}", m_fishes.size());
}

void FishingFieldMap::initializeChest()
{
    for (const Ref<Chest>& chest : object().getAllInChildren<Chest>()) {
        chest->initialize();
        if (hasWork(eScheduler::RespawnChest, chest->uid()))
            chest->object().setActive(false);
        // Hidden chests are listed too, because the respawn callback looks them up by uid.
        m_chests.add(chest->uid(), chest);
    }
}

void FishingFieldMap::initializeCulling()
{
    // An index must mean the same fish here and among the spheres: the third fish is index 2 in
    // both. Reordering or shortening this list alone would make cullFish act on the wrong fish.
    m_cullFishes = m_fishes.values();
    std::vector<BoundingSphere> bounds;
    for (const Ref<Fish>& fish : m_cullFishes)
        bounds.push_back({fish->object().position(), static_cast<float>(fish->sizeType())});

    cullingGroup = std::make_unique<CullingGroup>(Camera::main(), std::move(bounds));
    cullingGroup->stateChanged.connect(this,
                                       [this](int index, bool visible) { cullFish(*m_cullFishes[index], visible); });
}

void FishingFieldMap::update()
{
    for (int index = 0; index < std::ssize(m_cullFishes); ++index) {
        Fish& fish = *m_cullFishes[index];
        // A fish that is switched off doesn't move, so its sphere stays where it was and can still
        // report when the camera reaches it.
        if (fish.object().isActiveSelf()) {
            fish.update();
            cullingGroup->moveSphere(index, fish.object().position());
        }
    }
}

void FishingFieldMap::cullFish(Fish& fish, bool isVisible)
{
    // A summon ends when its fish bites, and that fish must stay in sight on the hook.
    const Fish::eState state = fish.getCurStateCase();
    if (state == Fish::eState::None || state == Fish::eState::Bite)
        return;
    // Visibility plays no part for summon fish: they show only while their summon is the current
    // one and they are summoned.
    if (fish.isSummonFish())
        return fish.object().setActive(isOfRunningSummon(fish) && fish.isSummoned());

    // Only a patrolling fish below y = 0 may be switched off. One at y = -3 that leaves the view
    // untempted goes off, while one at y = 0.5 stays on.
    const bool isCruising = state == Fish::eState::Patrol && fish.object().position().y < 0;
    const bool takesBait = isCruising && fish.isTempted();
    fish.object().setActive(isVisible || !isCruising || takesBait);
    // A tempted fish starts to follow even when it is out of view, and it was kept active above so
    // that update goes on moving it.
    if (takesBait)
        fish.setStateCase(Fish::eState::Follow);
}

Ref<Fish> FishingFieldMap::getFish(int uid) const
{
    return valueOrEmpty(m_fishes, uid);
}

Ref<Chest> FishingFieldMap::getChest(int uid) const
{
    return valueOrEmpty(m_chests, uid);
}

std::vector<Ref<Fish>> FishingFieldMap::getSummonFishList(int summonTableId) const
{
    return valueOrEmpty(m_summonFishes, summonTableId);
}

// Gives the first match in the order the fish were gathered, and null if the group or the fish is
// missing.
Ref<Fish> FishingFieldMap::getSummonFish(int summonTableId, int fishTableId) const
{
    for (const Ref<Fish>& fish : getSummonFishList(summonTableId))
        if (fish->tableId() == fishTableId)
            return fish;
    return nullptr;
}

void FishingFieldMap::setActiveSummon(int summonTableId, bool active, bool immediate)
{
    for (const Ref<Fish>& fish : getSummonFishList(summonTableId))
        fish->setActiveSummon(active, immediate);
}

// The fish with the ignored uid is left just as it is, neither shown nor hidden.
void FishingFieldMap::setIgnoreActiveSummon(int ignoreUId, int summonTableId, bool active, bool immediate)
{
    for (const Ref<Fish>& fish : getSummonFishList(summonTableId))
        if (fish->uid() != ignoreUId)
            fish->setActiveSummon(active, immediate);
}
