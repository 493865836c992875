#pragma once

#include "engine/ui/Label.h"
#include "game/ui/window/UIGameWindow.h"

class UIFishLayoutGroupItem;

/// What the equipped crew adds to a sale, as a share of the price.
float crewGoldBonusRate();
/// "+70" for what that crew adds to `price`; empty when that is nothing.
std::string crewBonusText(int price);

/// Base of the dialogs about one fish, which all show its icon, name and price.
class UIFishDialog : public UIGameWindow {
public:
    void describe(Fields& fields) override;

protected:
    void whenCreated() override;
    /// Logs an id that names no fish and gives false.
    bool showFish(int tableId);

    int m_tableId = 0;

private:
    Ref<UIFishLayoutGroupItem> m_fishLayoutGroupItem;
    Ref<Label> m_textName;
    Ref<Label> m_textPrice;
    /// Optional.
    Ref<Label> m_textBonusPrice;
};
