/*
 * Declares the sale question and the data that opens it; the sale itself is left to the caller's
 * callback.
 */
#pragma once

#include "game/ui/carry/UIFishDialog.h"

struct UISellWindowCreateData : UIGameWindowCreateData {
    UISellWindowCreateData(int tableId = 0, Action yesCallback = {})
        : tableId(tableId), yesCallback(std::move(yesCallback))
    {
    }

    int tableId;
    // Run on yes; may be empty.
    Action yesCallback;
};

/// Asks whether to sell one fish.
class UISellWindow : public UIFishDialog {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void onYes();

private:
    Action m_yesCallback;
};
