#pragma once

#include "game/ui/carry/UIFishDialog.h"

class UIBaitTipBubble;

struct UISuccessWindowCreateData : UIGameWindowCreateData {
    UISuccessWindowCreateData(int tableId = 0) : tableId(tableId) {}

    int tableId;
};

/// Ends every catch: records the fish, and lets the player keep it or use it as bait.
class UISuccessWindow : public UIFishDialog {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void Dispose(bool disposing = true) override;

    void onCarray();
    void onUseBait();
    void onOpenBaitTipWindow();

private:
    void whenCreated() override;
    void whenAppQuits() override { stowFish(); }
    void onFadeOpenDone() override;
    void runTutorial();
    void stowFish();

    Ref<UIBaitTipBubble> m_baitTipBubble;
    Ref<Object> m_objTipButton;
    Ref<Widget> m_rectCarryButton;
    Ref<Widget> m_rectUseBaitButton;
};
