/*
 * Handles the pick-up and return of a chest. A touch by the hook or the boat leads to acquire,
 * which rolls the contents and offers them to the user's chests. Only if they are accepted does
 * handOver hide the chest, show the gain and schedule the respawn. The chest stays in its map
 * while hidden, so respawn merely switches it on and puts it back where it was created.
 */
#include "game/world/field/Chest.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/ui/chest/UIPlayChestNotificator.h"
#include "game/ui/hud/UIPlayScene.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "game/ui/tutorial/TutorialSteps.h"
#include "game/world/effects/WorldEffects.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fishing/FishingManager.h"
#include "game/world/play/PlayScene.h"

namespace {
constexpr int MaxTilt = 5;
} // namespace

void Chest::describe(Fields& fields)
{
    fields("uid", m_uid);
    fields("eChest", m_eChest);
    fields("respawnTime", m_respawnTime);
    fields("root", m_root);
}

void Chest::whenCreated()
{
    Console::assertThat(m_eChest != eChest::None);
    Console::assertThat(m_root);
    m_defaultPos = object().position();

    object().get<Collider>()->triggerEntered.connect(this, [this](Collider& other) {
        Console::trace("TriggerEnter : Chest");
        if (const std::string& tag = other.object().tag(); tag == eTag::Hook || tag == eTag::Boat) {
            Console::trace("TriggerEnter : Chest");
            acquire();
        }
    });
}

void Chest::initialize()
{
    m_root->setRotation(static_cast<float>(Random::shared().range(-MaxTilt, MaxTilt)));
}

void Chest::respawn()
{
    object().setActive(true);
    object().setPosition(m_defaultPos);
}

void Chest::acquire()
{
    // Requested on each touch, before it is known whether the chest can be taken.
    TutorialManager::instance().runTutorial(eTutorial::Chest);

    const ChestRow& row = rowOf<ChestRow>(static_cast<int>(m_eChest));
    const RewardRow& reward = rowOf<RewardRow>(row.rewardId);
    if (row.chestType == eChestType::None)
        return Console::error("ChestType is None");

    // At most one of gold and item is set: a gold reward leaves the item at 0, an item reward
    // leaves the gold at 0, and another type leaves both at 0. The roll isn't kept, so a chest
    // that is refused rolls anew at the next touch.
    const int gold =
        reward.rewardType == eRewardType::Gold ? Random::shared().range(reward.minCount, reward.maxCount) : 0;
    const int itemId = reward.rewardType == eRewardType::OptionItem ? tableOf<OptionItemTable>().getRandId() : 0;
    // A uid of 0 means that the chest was not accepted. It then stays active in the sea and can be
    // touched again.
    if (const int heldUid = User::instance().userChest().acquireChest(row.id, itemId, gold))
        return handOver(row, heldUid);

    post<MsgUIPopTriggerTextEffect>(eTriggerText::Fishing, StringHelper::get(eString::ChestFull));
    playSE(eResource::SeFail);
}

void Chest::handOver(const ChestRow& row, int heldUid)
{
    object().setActive(false);

    const PlayScene& scene = *PlayScene::current();
    // The new entry can be pressed at once only if no fishing is under way at this moment.
    const bool isIdle = scene.fishingMgr().getCurStateCase() == eFishingState::Idle;
    const auto item = scene.hud().uiPlayTop().uiPlayChestNotificator().addChest(heldUid, row.id);
    item->setInteractable(isIdle);
    item->runGainEvent(object().position());
    popWorldEffect(ePool::ChestGetEffect, object().position());

    // The work outlasts this scene, so it finds the chest again by its uid.
    const auto respawnByUid = [uid = m_uid](int) {
        // With no fishing map current, or no chest of this uid in it, the callback does nothing.
        const Ref<FishingFieldMap> map = FishingFieldMap::current();
        if (const Ref<Chest> chest = map ? map->getChest(uid) : nullptr)
            chest->respawn();
    };
    // Keyed by the chest's uid, the same key by which FishingFieldMap::initializeChest looks for
    // pending work and keeps the chest hidden in a newly built map.
    GameSchedulerManager::instance().CreateScheduler(eScheduler::RespawnChest, m_uid, TimeHelper::now(),
                                                     TimeSpan::fromSeconds(m_respawnTime), respawnByUid);
    playSE(eResource::SePositive);
}
