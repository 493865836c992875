#include "game/menus/book/UIFriendSummon.h"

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

void UIFriendSummon::describe(Fields& fields)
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
    fields.handler("onSummon", [this] { onSummon(); });
}

void UIFriendSummon::whenCreated()
{
    Console::assertThat(m_textName && m_textDesc && m_btnSummon && m_btnSummonCanvasGroup && m_textRemainTime &&
                        m_textConditionCount && m_imgDefaultPanel && m_objSummonedPanel && m_objConditionCountPanel &&
                        m_objRemainTimePanel && m_imgGauge && m_fishLayoutGroupItem);
}

void UIFriendSummon::initialize()
{
    m_friendSummonTableId = 1;
    m_summonTableId = rowOf<FriendSummonRow>(m_friendSummonTableId).summonLinkId;
    m_fishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(rowOf<SummonRow>(m_summonTableId).fishLinkId));
    refresh();
}

void UIFriendSummon::refreshCount()
{
    showCount(*m_textConditionCount, *m_imgGauge, User::instance().userFriendSummon().confirmCount(),
              GameTableManager::instance().getCommonIntValue(eCommon::FriendSummonConditionCount));
}

void UIFriendSummon::refresh()
{
    const bool hasSummon = m_friendSummonTableId > 0;
    if (hasSummon) {
        const FishRow& fish = rowOf<FishRow>(rowOf<SummonRow>(m_summonTableId).fishLinkId);
        TextExtension::setText(m_textName, StringHelper::get(fish.nameId));
        refreshCount();

        User& user = User::instance();
        const bool canSummon = user.userFriendSummon().canSummon() &&
                               rowOf<FriendSummonRow>(m_friendSummonTableId).mapId == user.userMap().curMapId() &&
                               GameSchedulerManager::instance().GetScheduleWorkCount(eScheduler::Summon) == 0;
        m_btnSummon->setInteractable(canSummon);
        m_btnSummonCanvasGroup->setAlpha(canSummon ? 1 : 0.5f);

        m_canUpdate = showSummonTime(m_summonTableId, *m_textRemainTime, *m_imgGauge);
        TextExtension::setText(m_textDesc, StringHelper::get(m_canUpdate ? eString::RemainTime : eString::Friend));
    }
    m_btnSummon->object().setActive(hasSummon && !m_canUpdate);
    m_objConditionCountPanel->setActive(hasSummon && !m_canUpdate);
    m_objSummonedPanel->setActive(m_canUpdate);
    m_objRemainTimePanel->setActive(m_canUpdate);
    m_imgDefaultPanel->setEnabled(!m_canUpdate);
}

void UIFriendSummon::eachFrame()
{
    if (m_canUpdate)
        m_canUpdate = showSummonTime(m_summonTableId, *m_textRemainTime, *m_imgGauge);
}

void UIFriendSummon::onSummon()
{
    post<MsgYesNoImageMessageWindow>(eSprite::IconWarning, StringHelper::get(eString::MsgSummon),
                                     [summonId = m_summonTableId] {
                                         User::instance().userFriendSummon().summon();
                                         SummonManager::instance().summon(summonId);
                                         UIObserveSummonWindow::openFromBook();
                                     });
}
