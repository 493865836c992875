#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/upgrade/Upgrades.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

struct UIUpgradeLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UIUpgradeLayoutGroupItemCreateData(eUpgradeType type) : type(type) {}

    eUpgradeType type;
};

/// One piece of tackle with its level, and the button for the next: a price, an ad, or nothing at the last level.
class UIUpgradeLayoutGroupItem : public UILayoutGroupItem {
public:
    using eUpgradeType = ::eUpgradeType;

    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void initializeTutorialTag();
    void refresh() override;

    void onUpgrade();
    void onAdsUpgrade();
    void onTip();

private:
    void refreshButtons();
    void celebrate();

    Ref<Image> m_imgIcon;
    Ref<Label> m_textName;
    Ref<Object> m_objTipBubble;
    Ref<Label> m_textTipDesc;
    Ref<Button> m_btnUpgrade;
    Ref<Button> m_btnAdsUpgrade;
    Ref<Object> m_objUpgradeButtonContent;
    Ref<Object> m_objUpgradeMaxButtonContent;
    Ref<Object> m_objUgradeAdsButtonContent;
    Ref<Object> m_objUpgradeEffect;
    Ref<Label> m_textLevel;
    Ref<Label> m_textValue;
    Ref<Label> m_textValueName;
    Ref<Label> m_textUpgradePrice;
    Ref<Label> m_textEnoughGold;
    eUpgradeType m_type = eUpgradeType::Rod;
};

/// The tackle box's upgrade page: rod, line and reel.
class UIUpgradeLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
};
