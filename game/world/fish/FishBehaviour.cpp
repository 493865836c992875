// How a fish swims and what it does about the bait: the states of Fish, and the rules that decide a cast.

#include "engine/core/Random.h"
#include "engine/graphics/renderers/SpriteRenderer.h"
#include "game/data/user/User.h"
#include "game/shell/helpers/ExtensionHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/field/SummonManager.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"

namespace {

/// A fish rolls over once its heading leans this far to the other side, so that it does not flicker when it dives.
constexpr float FlipLean = 0.2f;
/// How much faster a hooked fish beats its tail.
constexpr float Struggle = 2;

UserStatus& status()
{
    return User::instance().userStatus();
}

bool hasBait()
{
    return status().curBaitHp() > 0;
}

void scaleBeat(const Object& skeleton, float factor)
{
    for (const Ref<SpriteRenderer>& part : skeleton.getAllInChildren<SpriteRenderer>())
        part->setBendSpeed(part->bendSpeed() * factor);
}

} // namespace

void Fish::addCases()
{
    const auto beginBite = [this] {
        m_target->hang(*this);
        scaleBeat(skeletonTransform(), Struggle);
        status().setDamage();
    };
    const auto beginFlee = [this] {
        status().setDamage();
        chooseReturnPoint();
    };
    const KLib::StateFunctionCase flee{.begin = beginFlee, .update = [this] { updateFlee(); }};

    m_stateFunc.addCase(eState::None, {});
    m_stateFunc.addCase(eState::Patrol, {.update = [this] { updatePatrol(); }});
    m_stateFunc.addCase(eState::Follow,
                        {.begin = [this] { popMark(ePool::ExclamationEffect); }, .update = [this] { updateFollow(); }});
    m_stateFunc.addCase(eState::Bite,
                        {.begin = beginBite, .end = [this] { scaleBeat(skeletonTransform(), 1 / Struggle); }});
    m_stateFunc.addCase(eState::AttackAndReturn, flee);
    m_stateFunc.addCase(eState::EatAndReturn, flee);
    m_stateFunc.addCase(eState::Return,
                        {.begin = [this] { chooseReturnPoint(); }, .update = [this] { updateReturn(); }});
}

void Fish::updateMove(Vec2 target, float speed, float rotSpeed)
{
    Object& body = object();
    Vec2 position = body.position();
    if (m_patrolType == ePatrolType::Random) {
        body.setRotation(lerpAngle(body.rotation(), angleOf(target - headPosition()), Time::delta() * rotSpeed));
        position += body.right() * speed * Time::delta();
    }
    if (const float lean = body.right().x; std::abs(lean) > FlipLean)
        m_root->setLocalScale({1, lean < 0 ? -1 : 1});
    if (!isInAquarium())
        position.y = std::min(position.y, 0.f);
    body.setPosition(position);
}

void Fish::updatePatrol()
{
    if (m_patrolType != ePatrolType::None) {
        if (isInAquarium())
            updateMove(m_patrolPos, m_aquariumPatrolSpeed, m_aquariumPatrolRotSpeed);
        else
            updateMove(m_patrolPos, m_patrolSpeed, m_patrolRotSpeed);
        if (m_patrolType == ePatrolType::Random && hasReached(m_patrolPos))
            nextPatrolPos();
    }
    if (isInAquarium() || !hasBait())
        return;

    if (!canFollow())
        m_isShowQuestionEffect = false;
    else if (!isBaitOffLimits())
        setStateCase(eState::Follow);
    else if (!std::exchange(m_isShowQuestionEffect, true))
        popMark(ePool::QuestionEffect);
}

void Fish::updateFollow()
{
    const Vec2 hook = m_target->positionVec2();
    updateMove(hook, m_followSpeed, m_followRotSpeed);
    if (hook.y > 0 || !hasBait() || !isHookNear())
        return setStateCase(eState::Return);
    if (!hasReached(hook) || m_target->hangedFish())
        return;

    if (status().curBaitHp() == 1)
        return decideCast();
    User::instance().userInfo().fishingFailed = true;
    setStateCase(eState::AttackAndReturn);
}

void Fish::decideCast()
{
    const int grade = static_cast<int>(m_eSizeType);
    if (static_cast<int>(status().eBaitSize()) + 1 < grade) {
        failCast(StringHelper::get(eString::NeedBiggerBait, eStringGrade::get(grade - 1)));
    } else if (m_power > status().power()) {
        UserInfo& info = User::instance().userInfo();
        ++info.fishingFailedCountByPower;
        info.fishingFailedByPower = true;
        failCast(StringHelper::get(eString::NeedMoreRodLevel, tableOf<RodTable>().getNeedLevelByPower(m_power)));
    } else if (!isSummonFish() || SummonManager::instance().isCurSummoned()) {
        bite();
    }
}

void Fish::failCast(const std::string& reason)
{
    User::instance().userInfo().fishingFailed = true;
    setStateCase(eState::EatAndReturn);
    post<MsgSetFishingState>(eFishingState::Fail);
    post<MsgUIPopTriggerTextEffect>(eTriggerText::Fishing, reason);
    playSE(eResource::SeFail);
}

void Fish::bite()
{
    if (isSummonFish() && rowOf<SummonRow>(m_summonTableId).fishLinkId == m_tableId) {
        m_fieldMap.as<FishingFieldMap>()->setIgnoreActiveSummon(m_uid, m_summonTableId, false, false);
        SummonManager::instance().removeSummon();
    }
    m_target->setHangedFish(this);
    setStateCase(eState::Bite);

    if (PlayScene::playType() == ePlayType::Normal) {
        post<MsgUIPopTriggerTextEffect>(eTriggerText::Fishing, StringHelper::get(eString::Success));
        playSE(eResource::SeSuccess);
    } else if (const FishRow* row = tryRowOf<FishRow>(m_tableId)) {
        post<MsgUIPopTriggerGoldBonusTextEffect>("+" + ExtensionHelper::intComma(row->bonusPrice));
        User::instance().userCurrency().increaseGold(row->bonusPrice);
    }
}

// Beyond the next patrol point, so that the fish is well clear of the bait before it looks for it again.
void Fish::chooseReturnPoint()
{
    const float x = object().position().x;
    float side = m_patrolPos.x < x ? -1 : 1;
    if (m_patrolPos.x == x)
        side = Random::shared().range(0, 2) == 0 ? -2 : 2;
    m_lastPatrolPos = m_patrolPos + Vec2(side * m_lifeAreaDisX, 0);
}

void Fish::updateFlee()
{
    updateMove(m_lastPatrolPos, m_followSpeed, m_followRotSpeed);
    if (hasReached(m_lastPatrolPos) || m_target->position().y > 0)
        setStateCase(eState::Patrol);
}

void Fish::updateReturn()
{
    updateMove(m_lastPatrolPos, m_patrolSpeed, m_patrolRotSpeed);
    if (hasReached(m_lastPatrolPos) || m_target->position().y > 0)
        setStateCase(eState::Patrol);
    else if (isTempted())
        setStateCase(eState::Follow);
}

bool Fish::isTempted() const
{
    return hasBait() && canFollow() && !isBaitOffLimits();
}

bool Fish::canFollow() const
{
    return isHookNear() && m_target->position().y < 0;
}

bool Fish::isBaitOffLimits() const
{
    const std::optional<float> guard =
        User::instance().userOptionItem().tryGetEquipAbilityValue(eAbilityType::BaitGuard);
    return m_target->isHide() || (guard && *guard >= static_cast<float>(m_eSizeType));
}

bool Fish::isHookNear() const
{
    return glm::distance(m_target->positionVec2(), Vec2(object().position())) <= m_searchDistance;
}

bool Fish::hasReached(Vec2 point) const
{
    return glm::distance(point, headPosition()) <= m_biteDistance;
}

void Fish::popMark(std::string_view pool)
{
    popWorldEffect(pool, headPosition(), object());
}
