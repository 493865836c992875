#include "game/world/field/SummonManager.h"

#include "game/data/tables/GoalTables.h"
#include "game/shell/helpers/TimeHelper.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/scheduler/GameSchedulerManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/world/field/FishingFieldMap.h"
#include "game/world/fish/Fish.h"
#include "game/world/play/PlayScene.h"
#include "game/world/rig/FishHook.h"
#include "game/world/rig/Player.h"

namespace {

void refreshHud()
{
    post<MsgUIRefreshSummonMini>();
    post<MsgUIRefreshBookMarker>();
}

} // namespace

void SummonManager::summon(int summonId)
{
    m_curSummonedId = summonId;
    if (!isCurSummoned())
        return;
    const TimeSpan duration = TimeSpan::fromSeconds(rowOf<SummonRow>(summonId).duration);
    GameSchedulerManager::instance().CreateScheduler(eScheduler::Summon, summonId, TimeHelper::now(), duration,
                                                     [this](int) { onTimeUp(); });
    refreshHud();
}

void SummonManager::removeSummon()
{
    GameSchedulerManager::instance().EndScheduleWork(eScheduler::Summon, std::exchange(m_curSummonedId, 0));
    refreshHud();
}

void SummonManager::onTimeUp()
{
    const Ref<PlayScene> scene = PlayScene::current();
    if (!scene || !isCurSummoned())
        return;

    const Ref<Fish> hooked = scene->player().fishHook().hangedFish();
    if (hooked && hooked->summonTableId() == m_curSummonedId) {
        scene->fieldMap()->setIgnoreActiveSummon(hooked->uid(), m_curSummonedId, false, false);
    } else {
        playSE(eResource::SeDisappear);
        scene->fieldMap()->setActiveSummon(m_curSummonedId, false, false);
    }
    removeSummon();
}
