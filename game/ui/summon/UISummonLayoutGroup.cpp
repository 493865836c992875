#include "game/ui/summon/UISummonLayoutGroup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/data/tables/MapTables.h"
#include "game/data/user/User.h"
#include "game/shell/constants/Names.h"
#include "game/shell/messages/Messages.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/hud/CountGauge.h"
#include "game/ui/summon/SummonTimer.h"
#include "game/ui/summon/UIObserveSummonWindow.h"
#include "game/world/field/SummonManager.h"

#include <algorithm>

namespace {

const std::string& fishName(int fishId)
{
    return StringHelper::get(rowOf<FishRow>(fishId).nameId);
}

} // namespace

void UISummonLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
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
    fields("fishConditionLayoutGroupItem", m_fishConditionLayoutGroupItem);
    fields.handler("onSummon", [this] { onSummon(); });
}

void UISummonLayoutGroupItem::whenCreated()
{
    Console::assertThat(m_btnSummon && m_btnSummonCanvasGroup && m_textName && m_textDesc && m_textConditionCount &&
                        m_textRemainTime && m_imgGauge && m_imgDefaultPanel && m_objSummonedPanel);
}

void UISummonLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    const auto& data = dynamic_cast<const UISummonLayoutGroupItemCreateData&>(createData);
    m_normalSummonTableId = data.normalSummonTableId;
    m_summonTableId = data.summonTableId;
    m_fishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(rowOf<SummonRow>(m_summonTableId).fishLinkId));
    m_fishConditionLayoutGroupItem->initialize(
        UIFishLayoutGroupItemCreateData(rowOf<NormalSummonRow>(m_normalSummonTableId).conditionFishLinkId));
    refresh();
}

void UISummonLayoutGroupItem::refresh()
{
    if (m_normalSummonTableId <= 0)
        return;
    User& user = User::instance();
    const NormalSummonRow& row = rowOf<NormalSummonRow>(m_normalSummonTableId);
    TextExtension::setText(m_textName, fishName(rowOf<SummonRow>(m_summonTableId).fishLinkId));

    const auto [count, maxCount] = user.userSummon().getConditionCount(row.id);
    showCount(*m_textConditionCount, *m_imgGauge, count, maxCount);

    const bool isAnySummoned = GameSchedulerManager::instance().GetScheduleWorkCount(eScheduler::Summon) > 0;
    const bool canSummon = !isAnySummoned && row.mapId == user.userMap().curMapId() && count >= maxCount;
    m_btnSummon->setInteractable(canSummon);
    m_btnSummonCanvasGroup->setAlpha(canSummon ? 1 : 0.5f);

    m_canUpdate = showSummonTime(m_summonTableId, *m_textRemainTime, *m_imgGauge);
    TextExtension::setText(m_textDesc,
                           m_canUpdate ? StringHelper::get(eString::RemainTime) : fishName(row.conditionFishLinkId));
    m_objSummonedPanel->setActive(m_canUpdate);
    m_objRemainTimePanel->setActive(m_canUpdate);
    m_imgDefaultPanel->setEnabled(!m_canUpdate);
    m_btnSummon->object().setActive(!m_canUpdate);
    m_objConditionCountPanel->setActive(!m_canUpdate);
}

void UISummonLayoutGroupItem::eachFrame()
{
    if (!m_canUpdate || showSummonTime(m_summonTableId, *m_textRemainTime, *m_imgGauge))
        return;
    m_canUpdate = false;
    // The end of this summon frees the buttons of all the others.
    if (const auto page = object().getInParents<UISummonMapLayoutGroup>())
        page->refresh();
}

void UISummonLayoutGroupItem::onSummon()
{
    post<MsgYesNoImageMessageWindow>(eSprite::IconWarning, StringHelper::get(eString::MsgSummon),
                                     [normalSummonId = m_normalSummonTableId, summonId = m_summonTableId] {
                                         User::instance().userSummon().summon(normalSummonId);
                                         SummonManager::instance().summon(summonId);
                                         UIObserveSummonWindow::openFromBook();
                                     });
}

void UISummonLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    const int mapId = dynamic_cast<const UISummonLayoutGroupCreateData&>(createData).mapTableId;
    for (const NormalSummonRow* row : tableOf<NormalSummonTable>().getMapByRows(mapId))
        addPoolItem<UISummonLayoutGroupItem>(UISummonLayoutGroupItemCreateData(row->id, row->summonLinkId));
}

void UISummonMapLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("textName", m_textName);
    fields("imgMapIcon", m_imgMapIcon);
    fields("summonLayoutGroup", m_summonLayoutGroup);
}

void UISummonMapLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    m_mapTableId = dynamic_cast<const UISummonMapLayoutGroupItemCreateData&>(createData).mapTableId;
    const MapRow& row = rowOf<MapRow>(m_mapTableId);
    TextExtension::setText(m_textName, StringHelper::get(row.mapNameId));
    m_imgMapIcon->setSprite(ResourceManager::instance().getSprite(row.iconMiniName));
    initializeSummonLayoutGroup();
}

void UISummonMapLayoutGroupItem::initializeSummonLayoutGroup()
{
    m_summonLayoutGroup->initialize(UISummonLayoutGroupCreateData(m_mapTableId));
}

void UISummonMapLayoutGroupItem::Dispose(bool disposing)
{
    m_summonLayoutGroup->Dispose(disposing);
    UILayoutGroupItem::Dispose(disposing);
}

void UISummonMapLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    if (std::exchange(m_initialized, true))
        return;
    UILayoutGroup::initialize(createData);

    std::vector<int> mapIds;
    for (const MapRow* row : tableOf<MapTable>().rows())
        if (row->active)
            mapIds.push_back(row->id);
    std::ranges::stable_partition(mapIds, [](int id) { return id == User::instance().userMap().curMapId(); });
    for (const int id : mapIds)
        addItem<UISummonMapLayoutGroupItem>(UISummonMapLayoutGroupItemCreateData(id));
}

void UISummonMapLayoutGroup::Dispose(bool disposing)
{
    m_initialized = false;
    UILayoutGroup::Dispose(disposing);
}
