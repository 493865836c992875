#pragma once

#include "game/shell/ads/GameAdsSystem.h"
#include "game/ui/list/UILayoutGroup.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine
struct RewardRow;
struct ShopRow;

/// The goods page: the active offers of the shop table, each from the template that its row names.
class UIShopLayoutGroup : public UILayoutGroup {
public:
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void addItems();
};

struct UIShopLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    int tableId = 0;
};

/// What all offers show. One that the no-ads purchase has made pointless hides itself.
class UIShopLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;

protected:
    void whenCreated() override;
    const RewardRow& reward() const;

    Ref<Button> m_button;
    Ref<Label> m_textTitle, m_textDesc;
    Ref<Image> m_imgIcon;
    const ShopRow* m_shopRow = nullptr;
};

/// Gold for watching an ad. It is loading, ready or cooling down.
class UIShopAdsLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void onClick() override;
    void refresh() override;

    void refreshTime();
    void refreshButtons();

private:
    void whenCreated() override;
    void whenEnabled() override;
    void eachFrame() override;
    eAdsSystem placement() const;

    Ref<Object> m_objAdsLoadingPanel;
    Ref<Label> m_textRemainTime;
    /// The countdown runs.
    bool m_canUpdate = false;
};

/// A product of the store.
class UIShopInAppLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void onClick() override;

    /// Hands over what was bought. It needs no row, as the store may answer after the shop has closed.
    static void acquire(const RewardRow& reward);

private:
    void whenCreated() override;
    const std::string& productId() const;

    Ref<Label> m_textInAppPrice;
};

/// An offer priced in gold. The table has no column for such a price, so it is only on display.
class UIShopGoldLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    void describe(Fields& fields) override;

private:
    Ref<Label> m_textPrice;
};
