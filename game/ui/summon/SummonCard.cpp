/*
 * Drives a card that shows either the progress towards a summon or the time left of a running one.
 * setSummon has to come before refresh, because the id it stores is used to find the running work.
 * After that the owner calls updateTime each frame and refreshes when it reports an end, while ask
 * puts a yes/no window before the summon. Progress and time left share one gauge image, so the
 * order in which they are written matters.
 */
#include "game/ui/summon/SummonCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/hud/CountGauge.h"
#include "game/ui/summon/SummonTimer.h"
#include "game/ui/summon/UIObserveSummonWindow.h"
#include "game/world/field/SummonManager.h"

void SummonCard::describe(Fields& fields)
{
    fields("textName", m_textName);
    fields("textDesc", m_textDesc);
    fields("btnSummon", m_btnSummon);
    fields("btnSummonCanvasGroup", m_btnSummonCanvasGroup);
    fields("textRemainTime", m_textRemainTime);
    fields("textConditionCount", m_textConditionCount);
    fields("imgDefaultPanel", m_imgDefaultPanel);
    fields("objSummonedPanel", m_objSummonedPanel);
    fields("objConditionCountPanel", m_objConditionCountPanel);
    fields("objRemainTimePanel", m_objRemainTimePanel);
    fields("imgGauge", m_imgGauge);
    fields("fishLayoutGroupItem", m_fishLayoutGroupItem);
}

void SummonCard::assertComplete() const
{
    Console::assertThat(m_textName && m_textDesc && m_btnSummon && m_btnSummonCanvasGroup && m_textRemainTime &&
                        m_textConditionCount && m_imgDefaultPanel && m_objSummonedPanel && m_objConditionCountPanel &&
                        m_objRemainTimePanel && m_imgGauge && m_fishLayoutGroupItem);
}

void SummonCard::setSummon(int summonTableId)
{
    m_summonTableId = summonTableId;
    // The summon row only links to the fish; the fish row gives the name and the id for the icon
    // item.
    const FishRow& fish = rowOf<FishRow>(rowOf<SummonRow>(summonTableId).fishLinkId);
    m_fishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(fish.id));
    TextExtension::setText(m_textName, StringHelper::get(fish.nameId));
}

void SummonCard::refresh(const Condition& condition)
{
    refreshCount(condition.count, condition.maxCount);
    // A summon of any fish blocks the button, not just this card's. With 3 of 3 counted on the
    // right ground, it still stays at half alpha until the running summon is over.
    const bool canSummon = condition.count >= condition.maxCount &&
                           condition.mapId == User::instance().userMap().curMapId() &&
                           GameSchedulerManager::instance().GetScheduleWorkCount(eScheduler::Summon) == 0;
    m_btnSummon->setInteractable(canSummon);
    m_btnSummonCanvasGroup->setAlpha(canSummon ? 1 : 0.5f);

    // This comes after refreshCount because it writes to the same gauge. The other way round, a
    // running summon would show its progress here instead of its time.
    m_canUpdate = showSummonTime(m_summonTableId, *m_textRemainTime, *m_imgGauge);
    TextExtension::setText(m_textDesc, m_canUpdate ? StringHelper::get(eString::RemainTime) : condition.name);
    m_objSummonedPanel->setActive(m_canUpdate);
    m_objRemainTimePanel->setActive(m_canUpdate);
    m_imgDefaultPanel->setEnabled(!m_canUpdate);
    m_btnSummon->object().setActive(!m_canUpdate);
    m_objConditionCountPanel->setActive(!m_canUpdate);
}

void SummonCard::refreshCount(int count, int maxCount)
{
    showCount(*m_textConditionCount, *m_imgGauge, count, maxCount);
}

bool SummonCard::updateTime()
{
    if (!m_canUpdate)
        return false;
    // The flag drops as soon as the work is gone, so the end is reported once, and later calls
    // return early until refresh finds a running summon again.
    m_canUpdate = showSummonTime(m_summonTableId, *m_textRemainTime, *m_imgGauge);
    return !m_canUpdate;
}

void SummonCard::ask(Action spend) const
{
    // The callback copies the id and the action, not the card, so the answer does not depend on
    // the card still being there. The summon must start before openFromBook, which reads the
    // current summon's id.
    post<MsgYesNoImageMessageWindow>(eSprite::IconWarning, StringHelper::get(eString::MsgSummon),
                                     [spend, summonId = m_summonTableId] {
                                         spend();
                                         SummonManager::instance().summon(summonId);
                                         UIObserveSummonWindow::openFromBook();
                                     });
}
