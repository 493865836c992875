/*
 * Shows the fish and keeps the caller's action until the player agrees.
 */
#include "game/ui/carry/UISellWindow.h"

void UISellWindow::describe(Fields& fields)
{
    UIFishDialog::describe(fields);
    fields.handler("onYes", [this] { onYes(); });
}

void UISellWindow::initialize(const WindowOptions& createData)
{
    UIFishDialog::initialize(createData);
    const auto& data = createData->as<UISellWindowCreateData>();
    m_yesCallback = data.yesCallback;
    showFish(data.tableId);
}

void UISellWindow::onYes()
{
    // Emptied before the call, so a second yes runs nothing.
    invokeIfSet(std::exchange(m_yesCallback, {}));
    onClose();
}
