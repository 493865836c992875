#pragma once

#include "game/data/tables/TableTypes.h"
#include "game/ui/list/UILayoutGroup.h"

namespace engine {
class Image;
}

struct UIEquippedOptionItemLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    UIEquippedOptionItemLayoutGroupItemCreateData(eAbilityType type, int tableId) : type(type), tableId(tableId) {}

    eAbilityType type;
    /// 0 when nothing is equipped.
    int tableId;
};

/// The slot of one ability. A click opens the tackle box.
class UIEquippedOptionItemLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void onClick() override;
    void refresh() override;
    void refreshData(int tableId);

    eAbilityType type() const { return m_type; }
    int tableId() const { return m_tableId; }

private:
    void whenCreated() override;

    Ref<Image> m_imgItemIcon, m_imgCount;
    int m_tableId = 0;
    eAbilityType m_type{};
};

/// A strip of what is on the hook, a slot for each ability. No screen shows it at present.
class UIEquippedOptionItemLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;

    Ref<UIEquippedOptionItemLayoutGroupItem> getItemByTableId(int tableId) const;
    Ref<UIEquippedOptionItemLayoutGroupItem> getItemByType(eAbilityType type) const;
};
