/*
 * Shows the fish and hands the player's consent back to the opener, which does the actual sending.
 */
#include "game/ui/carry/UISendAquariumWindow.h"

void UISendAquariumWindow::describe(Fields& fields)
{
    UIFishDialog::describe(fields);
    fields("btnSendAquarium", m_btnSendAquarium);
    fields.handler("onSendAquarium", [this] { onSendAquarium(); });
}

void UISendAquariumWindow::initialize(const WindowOptions& createData)
{
    UIFishDialog::initialize(createData);
    const auto& data = createData->as<UISendAquariumWindowCreateData>();
    m_sendAquariumCallback = data.sendAquariumCallback;
    showFish(data.tableId);
}

void UISendAquariumWindow::onSendAquarium()
{
    // Also stops a second press, since the first one empties the callback. A window opened without
    // a callback stays open.
    if (!m_sendAquariumCallback)
        return;
    m_btnSendAquarium->setInteractable(false);
    invokeIfSet(std::exchange(m_sendAquariumCallback, {}));
    onClose();
}
