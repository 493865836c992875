/*
 * Explains what a caught fish is good for as bait. The window looks up the fish by the id in its
 * create data, writes its name into the description, and hands the fish type and the next size up
 * to the list. The list then asks the fish table for the matching rows and adds one icon for each.
 */
#include "game/ui/overlays/UIBaitTipWindow.h"

#include "game/data/tables/FishTable.h"
#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/text/TextExtension.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

void UIBaitTipLayoutGroup::initialize(const UILayoutGroupCreateData& createData)
{
    UILayoutGroup::initialize(createData);
    // A cast to a reference throws std::bad_cast if the caller passes any other kind of create
    // data.
    const auto& data = dynamic_cast<const UIBaitTipLayoutGroupCreateData&>(createData);
    // The table answers null when it has no rows for this pair, and the list then stays empty.
    const FishTable::Rows* rows = tableOf<FishTable>().getRowsBySizeType(data.fishType, data.sizeType);
    if (!rows)
        return;
    for (const FishRow* row : *rows)
        if (const auto icon = addPoolItem<UIFishLayoutGroupItem>(UIFishLayoutGroupItemCreateData(row->id, true)))
            icon->setCanClick(false);
}

void UIBaitTipWindow::describe(Fields& fields)
{
    UIGameWindow::describe(fields);
    fields("desc", m_desc);
    fields("uiBaitTipLayoutGroup", m_uiBaitTipLayoutGroup);
}

void UIBaitTipWindow::whenCreated()
{
    UIGameWindow::whenCreated();
    Console::assertThat(m_desc && m_uiBaitTipLayoutGroup);
}

void UIBaitTipWindow::initialize(const WindowOptions& createData)
{
    UIGameWindow::initialize(createData);
    const FishRow& bait = rowOf<FishRow>(createData->as<UIBaitTipWindowCreateData>().fishTableId);
    TextExtension::setText(m_desc, StringHelper::get(eString::UseBaitToCaughtFish, StringHelper::get(bait.nameId)));

    // Bait lures fish one size larger than itself. The min below caps this at BigHuge, so a
    // BigHuge bait lists BigHuge fish.
    const auto nextSize = static_cast<eSizeType>(static_cast<int>(bait.eSizeType) + 1);
    m_uiBaitTipLayoutGroup->initialize(
        UIBaitTipLayoutGroupCreateData(bait.fishType, std::min(nextSize, eSizeType::BigHuge)));
}

void UIBaitTipWindow::Dispose(bool disposing)
{
    m_uiBaitTipLayoutGroup->Dispose(disposing);
    UIGameWindow::Dispose(disposing);
}
