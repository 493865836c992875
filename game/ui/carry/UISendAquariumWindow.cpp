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
    if (!m_sendAquariumCallback)
        return;
    m_btnSendAquarium->setInteractable(false);
    // The callback may open a toast, and only the top window can be closed: so this one goes first.
    onClose(m_sendAquariumCallback, 0);
}
