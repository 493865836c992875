/*
 * Declares the aquarium question and its data; the callback does the sending, so the window needs
 * only an id to show.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/ui/carry/UIFishDialog.h"

struct UISendAquariumWindowCreateData : UIGameWindowCreateData {
    UISendAquariumWindowCreateData(int tableId = 0, Action sendAquariumCallback = {})
        : tableId(tableId), sendAquariumCallback(std::move(sendAquariumCallback))
    {
    }

    int tableId;
    // Run at most once, on consent. While it is empty the button does nothing.
    Action sendAquariumCallback;
};

/// Asks whether to send one fish to the aquarium.
class UISendAquariumWindow : public UIFishDialog {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void onSendAquarium();

private:
    Ref<Button> m_btnSendAquarium;
    Action m_sendAquariumCallback;
};
