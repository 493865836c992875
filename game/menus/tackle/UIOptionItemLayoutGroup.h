#pragma once

#include "game/data/tables/TableTypes.h"
#include "game/ui/list/UILayoutGroup.h"

#include <array>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace engine
struct OptionItemRow;

struct UIOptionItemLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIOptionItemLayoutGroupItemCreateData(int tableId) : tableId(tableId) {}

    int tableId;
};

/// A consumable in the shop: buys one more piece, and puts it on the hook or takes it off.
class UIOptionItemLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void refreshData(int tableId);

    int tableId() const { return m_tableId; }

    void onEquip();
    void onUnequip();
    void onBuy();

private:
    void whenCreated() override;
    bool isOwned() const;
    void showEquipped(bool isEquipped);
    static void logEvent(const OptionItemRow& row);

    Ref<Image> m_imgItemIcon;
    Ref<Label> m_textCount, m_textName, m_textDesc;
    Ref<Button> m_btnEquip;
    Ref<CanvasGroup> m_cgEquipButton;
    Ref<Button> m_btnUnequip, m_btnBuy;
    Ref<Label> m_textPrice;
    Ref<Image> m_imgDefaultPanel;
    Ref<Object> m_objEquippedPanel;
    int m_tableId = 0;
};

/// The shop's page of consumables. It holds no items itself, but a list for each ability that is on sale.
class UIOptionItemLayoutGroup : public UILayoutGroup {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void refresh() override;
    void refresh(eAbilityType type);
    void Dispose(bool disposing = true) override;

    Ref<UIOptionItemLayoutGroupItem> getItemByTableId(eAbilityType type, int tableId) const;

private:
    void whenCreated() override;
    std::array<Ref<UILayoutGroup>, 4> subLists() const;
    /// Null for an ability that is not on sale.
    Ref<UILayoutGroup> subList(eAbilityType type) const;

    Ref<UILayoutGroup> m_uiBaitGuardLayoutGroup, m_uiHideBaitLayoutGroup, m_uiHookLayoutGroup, m_uiSinkerLayoutGroup;
};
