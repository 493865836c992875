#include "game/world/fish/Fish.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/graphics/renderers/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/world/aquarium/AquariumFieldMap.h"
#include "game/world/aquarium/GoldCollectEffect.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/play/PlayScene.h"
#include "klib/core/motion/CoroutineHelper.h"

namespace {

/// Some life areas hold no point that qualifies.
constexpr int MaxPatrolDraws = 100;
constexpr float FadeSeconds = 1;
constexpr int OnlyAquariumId = 1;

constexpr float AquariumFloorY = -6.8f;
/// The shadow darkens while the lower edge sinks from the first height to the second.
constexpr float ShadowBeginY = -5, ShadowFullY = -6.5f;
constexpr float ShadowAlpha = 64 / 255.f;

Vec2 randomPointIn(const Rect& area)
{
    Random& random = Random::shared();
    const float x = random.range(area.min().x, area.max().x);
    return {x, random.range(area.min().y, area.max().y)};
}

std::shared_ptr<ScheduleWork> collectWork(int slotUID)
{
    return GameSchedulerManager::instance().GetScheduleWork(eScheduler::AquariumFishCollect, slotUID);
}

} // namespace

void Fish::describe(Fields& fields)
{
    fields.row("tableId", m_tableId, "Fish");
    fields.row("summonTableId", m_summonTableId, "Summon");
    fields("uid", m_uid);
    fields("skeleton", m_skeleton);
    fields("root", m_root);
    fields("shadow", m_shadow);
    fields("patrolType", m_patrolType);
    fields("lifeAreaDisX", m_lifeAreaDisX);
    fields("lifeAreaDisY", m_lifeAreaDisY);
    fields("searchDistance", m_searchDistance);
    fields("biteDistance", m_biteDistance);
    fields("followSpeed", m_followSpeed);
    fields("followRotSpeed", m_followRotSpeed);
    fields("patrolSpeed", m_patrolSpeed);
    fields("patrolRotSpeed", m_patrolRotSpeed);
    fields("respawnTime", m_respawnTime);
    fields("aquariumPatrolSpeed", m_aquariumPatrolSpeed);
    fields("aquariumPatrolRotSpeed", m_aquariumPatrolRotSpeed);
}

void Fish::whenCreated()
{
    Console::assertThat(m_tableId != 0);
    Console::assertThat(m_root);
    Console::assertThat(m_skeleton);

    m_defaultParent = object().parent();
    m_lifeAreaPoint = object().position();
    m_head = m_skeleton->findBone("head");
    m_skeleton->play("animation", true);
    m_stateFunc.initialize();
    addCases();
}

void Fish::initialize(const FishCreateData& createData)
{
    m_target = createData.target;
    m_eCreateType = createData.createType;
    m_slotUID = createData.slotUID;
    m_fieldMap = createData.fieldMap;

    const FishRow& row = rowOf<FishRow>(m_tableId);
    m_eSizeType = row.eSizeType;
    m_eFishType = row.fishType;
    m_power = row.power;

    initializePoses(createData);
    nextPatrolPos();
    setStateCase(eState::None);
    initializeBoxCollider();
    updateShadow();
    setCollectGoldAni();
    setAlpha(1);
}

void Fish::Dispose(bool disposing)
{
    if (!disposing)
        return;
    m_isSummoned = false;
    m_curPatrolPosIndex = 0;
    m_isShowQuestionEffect = false;
    if (!isInAquarium())
        return object().destroy();

    setStateCase(eState::None);
    if (m_boxCollider)
        m_boxCollider->removeFromObject();
    if (const auto work = collectWork(m_slotUID))
        work->reached.disconnect(this);
    GameBasePool::Dispose(disposing);
}

void Fish::initializePoses(const FishCreateData& createData)
{
    const Rect area = isInAquarium() ? m_fieldMap->fieldArea()
                                     : Rect::around(m_lifeAreaPoint, Vec2(m_lifeAreaDisX, m_lifeAreaDisY) * 2.f);
    const bool isDeco = m_eFishType == eFishType::Deco;
    const bool isPlaced = isDeco && isInAquarium();
    skeletonTransform().setLocalPosition(Vec3(0, 0, isPlaced ? createData.aquariumOrder + 2 : 0));

    Vec2& first = m_patrolPoses.front();
    if (isPlaced && createData.aquariumPos) {
        first = *createData.aquariumPos;
    } else if (isPlaced) {
        first = randomPointIn(m_fieldMap.as<AquariumFieldMap>()->screenWorldArea());
        User::instance().userAquarium().setSlotFishPos(OnlyAquariumId, m_slotUID, Vec3(first, 0));
    } else {
        first = isDeco ? Vec2(object().position()) : getCalcRandomPatrolPos(area, {object().position()});
    }

    const size_t last = m_patrolPoses.size() - 1;
    for (size_t i = 1; i < last; ++i)
        m_patrolPoses[i] = getCalcRandomPatrolPos(area, {m_patrolPoses[i - 1]});
    m_patrolPoses[last] = getCalcRandomPatrolPos(area, {m_patrolPoses[last - 1], first});

    object().setPosition(Vec3(m_patrolPoses[m_curPatrolPosIndex], 0));
}

// Points lie far apart, so that a fish crosses its area instead of dithering in one corner.
Vec2 Fish::getCalcRandomPatrolPos(const Rect& area, std::initializer_list<Vec2> awayFrom) const
{
    const float minDistance = 0.9f * std::max(area.width, area.height) / 2;
    Vec2 point(0);
    for (int draw = 0; draw < MaxPatrolDraws; ++draw) {
        point = randomPointIn(area);
        const auto isFar = [&](Vec2 other) { return glm::distance(point, other) >= minDistance; };
        if (std::ranges::all_of(awayFrom, isFar) && (isInAquarium() || point.y <= 0))
            return point;
    }
    return isInAquarium() ? point : Vec2(point.x, std::min(point.y, 0.f));
}

void Fish::replanAquariumPatrol()
{
    Vec2 previous = object().position();
    for (Vec2& point : m_patrolPoses)
        previous = point = getCalcRandomPatrolPos(m_fieldMap->fieldArea(), {previous});
    nextPatrolPos();
}

void Fish::nextPatrolPos()
{
    m_curPatrolPosIndex = (m_curPatrolPosIndex + 1) % m_patrolPoses.size();
    m_patrolPos = m_patrolPoses[m_curPatrolPosIndex];
}

void Fish::reset()
{
    if (isSummonFish()) {
        setAlpha(1);
        m_isSummoned = false;
    }
    object().setParent(m_defaultParent);
    object().setPosition(Vec3(m_patrolPos, 0));
    // A decoration never turns by itself, so it would keep the tilt that it had on the hook.
    object().setRotation(0);
    nextPatrolPos();
    setStateCase(eState::None);
    object().setActive(false);
}

void Fish::reserveRespawn()
{
    reset();
    if (isSummonFish())
        return;

    // The work outlasts this scene, so it finds the fish again by its uid.
    const auto respawnByUid = [uid = m_uid](int) {
        const Ref<FishingFieldMap> map = FishingFieldMap::current();
        if (const Ref<Fish> fish = map ? map->getFish(uid) : nullptr)
            fish->respawn();
    };
    GameSchedulerManager::instance().CreateScheduler(eScheduler::RespawnFish, m_uid, TimeHelper::now(),
                                                     TimeSpan::fromSeconds(m_respawnTime), respawnByUid);
}

void Fish::respawn()
{
    object().setActive(true);
    setStateCase(eState::Patrol);
}

void Fish::setActiveSummon(bool active, bool immediate)
{
    if (!isSummonFish())
        return;
    m_coFade.stop();

    if (active) {
        m_isSummoned = true;
        object().setActive(true);
        // The end of an earlier summon left it in None.
        if (getCurStateCase() == eState::None)
            setStateCase(eState::Patrol);
        setAlpha(immediate ? 1 : 0);
        if (!immediate)
            m_coFade = startRoutine(
                KLib::CoroutineHelper::coFadeOutAlpha(FadeSeconds, [this](float alpha, bool) { setAlpha(alpha); }));
    } else if (immediate || !object().isActiveSelf()) {
        reset();
    } else {
        m_coFade = startRoutine(KLib::CoroutineHelper::coFadeInAlpha(FadeSeconds, [this](float alpha, bool isEnd) {
            setAlpha(alpha);
            if (isEnd)
                reset();
        }));
    }
}

void Fish::setAlpha(float alpha)
{
    m_skeleton->setAlpha(alpha);
}

Rect Fish::getBounds() const
{
    return m_skeleton->bounds();
}

Vec2 Fish::headPosition() const
{
    return m_head->position();
}

Object& Fish::skeletonTransform() const
{
    return m_skeleton->object();
}

void Fish::initializeBoxCollider()
{
    if (!isInAquarium() || m_boxCollider)
        return;
    const Rect bounds = getBounds();
    m_boxCollider = object().add<BoxCollider>();
    m_boxCollider->setTrigger(true);
    m_boxCollider->setBox(bounds.center(), bounds.size());
}

void Fish::updateShadow()
{
    if (!m_shadow)
        return;
    Object& shadow = m_shadow->object();
    shadow.setActive(isInAquarium());
    if (!isInAquarium())
        return;

    shadow.setPosition(Vec2(shadow.position().x, AquariumFloorY));
    const float lowerEdge = object().position().y - getBounds().height / 2;
    const float nearness = clamp01((ShadowBeginY - lowerEdge) / (ShadowBeginY - ShadowFullY));
    m_shadow->setColor(m_shadow->color().withAlpha(ShadowAlpha * nearness));
}

void Fish::setCollectGoldAni()
{
    const auto work = isInAquarium() ? collectWork(m_slotUID) : nullptr;
    if (!work)
        return;
    work->reached.disconnect(this);
    work->reached.connect(this, [this](int) { popGoldEffect(); });
}

void Fish::popGoldEffect()
{
    if (Time::scale() <= 0 || !m_boxCollider)
        return;
    const Vec2 above = Vec2(object().position()) + Vec2(0, m_boxCollider->shape().halfSize.y);
    if (const Ref<Object> effect = popWorldEffect(ePool::GoldCollectEffect, above, object()))
        effect->get<GoldCollectEffect>()->play();
}
