#pragma once

#include "game/data/tables/TableTypes.h"
#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/window/UIGameWindow.h"

struct UIBaitTipLayoutGroupCreateData : UILayoutGroupCreateData {
    UIBaitTipLayoutGroupCreateData(eFishType fishType, eSizeType sizeType) : fishType(fishType), sizeType(sizeType) {}

    eFishType fishType;
    eSizeType sizeType;
};

/// The icons of all fish of one type and size.
class UIBaitTipLayoutGroup : public UILayoutGroup {
public:
    /// Takes a UIBaitTipLayoutGroupCreateData.
    void initialize(const UILayoutGroupCreateData& createData) override;
};

struct UIBaitTipWindowCreateData : UIGameWindowCreateData {
    UIBaitTipWindowCreateData(int fishTableId = 0) : fishTableId(fishTableId) {}

    int fishTableId;
};

/// Shows what a caught fish could lure as bait.
class UIBaitTipWindow : public UIGameWindow {
public:
    void describe(Fields& fields) override;
    void initialize(const WindowOptions& createData) override;
    void Dispose(bool disposing = true) override;

private:
    void whenCreated() override;

    Ref<Label> m_desc;
    Ref<UIBaitTipLayoutGroup> m_uiBaitTipLayoutGroup;
};
