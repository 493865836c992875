#include "game/ui/summon/UISummonMini.h"

#include "game/data/tables/FishTable.h"
#include "game/data/tables/GoalTables.h"
#include "game/shell/helpers/TweenHelper.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"
#include "game/ui/hud/BookShortcut.h"
#include "game/ui/summon/SummonTimer.h"
#include "game/world/field/SummonManager.h"

namespace {

constexpr float MiniFadeSeconds = 0.5f;
constexpr int SummonPage = 1;

} // namespace

void UISummonMiniLayoutGroupItem::describe(Fields& fields)
{
    UILayoutGroupItem::describe(fields);
    fields("textName", m_textName);
    fields("textRemainTime", m_textRemainTime);
    fields("imgTimeGauge", m_imgTimeGauge);
    fields("fishLayoutGroupItem", m_fishLayoutGroupItem);
}

void UISummonMiniLayoutGroupItem::whenCreated()
{
    Console::assertThat(m_textName && m_textRemainTime && m_imgTimeGauge && m_fishLayoutGroupItem);
}

void UISummonMiniLayoutGroupItem::initialize(const UILayoutGroupItemCreateData& createData)
{
    UILayoutGroupItem::initialize(createData);
    refresh();
}

void UISummonMiniLayoutGroupItem::refresh()
{
    const SummonManager& summons = SummonManager::instance();
    const bool wasRunning = std::exchange(m_canUpdate, summons.isCurSummoned());
    if (!m_canUpdate) {
        if (wasRunning)
            TweenHelper::fadeCanvasGroup(object(), 1, 0, MiniFadeSeconds, true, Ease::Linear, {},
                                         [this] { object().setActive(false); });
        return;
    }

    const FishRow& fish = rowOf<FishRow>(rowOf<SummonRow>(summons.curSummonedId()).fishLinkId);
    m_fishLayoutGroupItem->initialize(UIFishLayoutGroupItemCreateData(fish.id, true));
    m_fishLayoutGroupItem->setCanClick(false);
    TextExtension::setText(m_textName, StringHelper::get(fish.nameId));
    if (!wasRunning) {
        object().setActive(true);
        TweenHelper::fadeCanvasGroup(object(), 0, 1, MiniFadeSeconds, true);
    }
}

void UISummonMiniLayoutGroupItem::eachFrame()
{
    if (!m_canUpdate || showSummonTime(SummonManager::instance().curSummonedId(), *m_textRemainTime, *m_imgTimeGauge))
        return;
    m_canUpdate = false;
    object().setActive(false);
}

void UISummonMiniLayoutGroupItem::onClick()
{
    openBookIfIdle(SummonPage);
}

void UISummonMini::refresh()
{
    for (const auto& item : m_summonMiniLayoutItems)
        item->refresh();
}
