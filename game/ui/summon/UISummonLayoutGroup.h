#pragma once

#include "game/ui/list/UILayoutGroup.h"
#include "game/ui/summon/SummonCard.h"

struct UISummonLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    UISummonLayoutGroupItemCreateData(int normalSummonTableId, int summonTableId)
        : normalSummonTableId(normalSummonTableId), summonTableId(summonTableId)
    {
    }

    int normalSummonTableId;
    int summonTableId;
};

/// The card of one special fish: the catches that earn it and the button that calls it, or its time left.
class UISummonLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void refresh() override;
    void onSummon();

private:
    void whenCreated() override { m_card.assertComplete(); }
    void eachFrame() override;

    SummonCard m_card;
    Ref<UIFishLayoutGroupItem> m_fishConditionLayoutGroupItem;
    int m_normalSummonTableId = 0;
};

struct UISummonLayoutGroupCreateData : UILayoutGroupCreateData {
    explicit UISummonLayoutGroupCreateData(int mapTableId) : mapTableId(mapTableId) {}

    int mapTableId;
};

/// The cards of one ground.
class UISummonLayoutGroup : public UILayoutGroup {
public:
    /// Takes a UISummonLayoutGroupCreateData.
    void initialize(const UILayoutGroupCreateData& createData) override;
};

struct UISummonMapLayoutGroupItemCreateData : UILayoutGroupItemCreateData {
    explicit UISummonMapLayoutGroupItemCreateData(int mapTableId) : mapTableId(mapTableId) {}

    int mapTableId;
};

/// A ground's name over its cards.
class UISummonMapLayoutGroupItem : public UILayoutGroupItem {
public:
    void describe(Fields& fields) override;
    void initialize(const UILayoutGroupItemCreateData& createData) override;
    void initializeSummonLayoutGroup();
    void refresh() override { m_summonLayoutGroup->refresh(); }
    void Dispose(bool disposing = true) override;

private:
    void whenCreated() override { Console::assertThat(m_textName && m_imgMapIcon && m_summonLayoutGroup); }

    Ref<Label> m_textName;
    Ref<Image> m_imgMapIcon;
    Ref<UISummonLayoutGroup> m_summonLayoutGroup;
    int m_mapTableId = 0;
};

/// The book's summon page: every ground, the current one first.
class UISummonMapLayoutGroup : public UILayoutGroup {
public:
    /// Builds the page unless it is built.
    void initialize(const UILayoutGroupCreateData& createData = {}) override;
    void Dispose(bool disposing = true) override;

private:
    bool m_initialized = false;
};
