#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/tables/TableTypes.h"
#include "game/data/user/UserCarry.h"
#include "game/ui/list/UILayoutGroup.h"

struct UIFishLayoutGroupItemCreateData;

/// The game's fish icon: the picture, a fish or decoration mark and the stars of its size. A fish that was never
/// caught is a silhouette. What a touch does depends on the item's type.
class UIFishLayoutGroupItem : public UILayoutGroupItem {
public:
    enum class ItemType { None, Deco, Fishnet, SendAquarium, Quest };

    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;
    void Dispose(bool disposing = true) override;

    void refreshByData(const UIFishLayoutGroupItemCreateData& data);
    void refreshByItemType(ItemType type);
    /// Moves this fish from the hold to the aquarium.
    void sendAquarium();

    int tableId() const { return m_tableId; }
    bool canClick() const { return m_canClick; }
    void setCanClick(bool canClick) { m_canClick = canClick; }

private:
    void whenCreated() override { m_button = object().get<Button>(); }
    bool isKnown() const;

    ItemType m_itemType = ItemType::None;
    Ref<Object> m_objFishMiniIcon;
    Ref<Object> m_objDecoMiniIcon;
    Ref<Object> m_sendTriangle;
    Ref<Image> m_fishIcon;
    std::vector<Ref<Image>> m_imgStars;
    Ref<Widget> m_rectPanel;
    Ref<CanvasGroup> m_canvasGroupPanel;
    Ref<Image> m_imgCheckMark;
    Color m_activeMarkColor;
    Color m_deactiveMarkColor;
    bool m_canClick = true;
    bool m_forceActiveIcon = false;
    Ref<Button> m_button;
    int m_tableId = 0;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
    UserCarry::CarryItem m_carryItem;
    Action m_sentCallback;
};

struct UIFishLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    using ItemType = UIFishLayoutGroupItem::ItemType;

    UIFishLayoutGroupItemCreateData(int tableId = 0, bool forceActiveIcon = false, ItemType itemType = ItemType::None)
        : tableId(tableId), itemType(itemType), forceActiveIcon(forceActiveIcon)
    {
    }

    int tableId;
    eQuestSlot _eQuestSlot = eQuestSlot::Normal;
    ItemType itemType;
    UserCarry::CarryItem carryItem;
    /// In colour even when the fish was never caught.
    bool forceActiveIcon;
    /// For an icon outside a UILayoutGroup: takes it away once its fish was sent to the aquarium.
    Action sentCallback;
};

/// The fish in the hold, or those that a quest asks for.
class UIFishLayoutGroup : public UILayoutGroup {
public:
    enum class eType { Carry, Quest };

    /// Takes a UIFishLayoutGroupCreateData.
    void initialize(const UILayoutGroupCreateData& createData) override;
    void refresh() override;

private:
    void addCarriedFish();
    std::vector<UIFishLayoutGroupItemCreateData> questFish() const;

    eType m_eGroupType = eType::Carry;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
};

struct UIFishLayoutGroupCreateData : UILayoutGroupCreateData {
    explicit UIFishLayoutGroupCreateData(UIFishLayoutGroup::eType type, eQuestSlot slot = eQuestSlot::Normal)
        : type(type), _eQuestSlot(slot)
    {
    }

    UIFishLayoutGroup::eType type;
    eQuestSlot _eQuestSlot;
};
