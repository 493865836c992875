#pragma once

#include "engine/ui/layout/RecyclingList.h"
#include "game/data/tables/TableTypes.h"
#include "game/ui/carry/UIFishLayoutGroup.h"

using FishScrollCellType = UIFishLayoutGroupItem::ItemType;

/// What one cell of a scrolling list of fish shows.
struct UIFishScrollCellData {
    int tableId = 0;
    eQuestSlot _eQuestSlot = eQuestSlot::Normal;
    FishScrollCellType cellType = FishScrollCellType::None;
    UserCarry::CarryItem carryItem = {};
    bool forceActiveIcon = false;
    bool canClick = false;

    bool operator==(const UIFishScrollCellData&) const = default;
};

/// The data behind a recycling list of fish, one a row.
class UIFishScrollController : public Component, public RecyclingSource {
public:
    void describe(Fields& fields) override;

    /// Loads the data, unless that was done since the last `Dispose`.
    void initialize();
    virtual void Dispose();

    int datasCount() const { return static_cast<int>(m_datas.size()); }
    void addData(UIFishScrollCellData data) { m_datas.push_back(std::move(data)); }
    void removeData(const UIFishScrollCellData& data) { std::erase(m_datas, data); }
    void reloadData() { m_scroller->reload(); }
    void refreshActiveCellViews() { m_scroller->refreshVisibleCells(); }

    int rowCount() const override { return datasCount(); }
    float rowLength(int) const override { return 100; }
    Ref<RecyclingCell> rowView(RecyclingList& list, int row) override;

protected:
    virtual void loadData() {}

    Template m_rowTemplate;
    std::vector<UIFishScrollCellData> m_datas;

private:
    void whenCreated() override { Console::assertThat(m_scroller && m_rowTemplate); }

    Ref<RecyclingList> m_scroller;
    bool m_initialized = false;
};

/// Every active fish or decoration, from the smallest to the largest, on shelves of several cells.
class UICatalogScrollController : public UIFishScrollController {
public:
    void describe(Fields& fields) override;

    int rowCount() const override { return (datasCount() + m_numberOfCellsPerRow - 1) / m_numberOfCellsPerRow; }
    float rowLength(int) const override { return 130; }
    Ref<RecyclingCell> rowView(RecyclingList& list, int row) override;

protected:
    explicit UICatalogScrollController(eFishType type) : m_fishType(type) {}

private:
    void loadData() override;

    eFishType m_fishType;
    int m_numberOfCellsPerRow = 1;
};

class UICatalogFishScrollController : public UICatalogScrollController {
public:
    UICatalogFishScrollController() : UICatalogScrollController(eFishType::Fish) {}
};

class UICatalogDecoScrollController : public UICatalogScrollController {
public:
    UICatalogDecoScrollController() : UICatalogScrollController(eFishType::Deco) {}
};

struct UICatalogLayoutGroupCreateData;

/// The same catalog as a plain list with an icon for every entry.
class UICatalogLayoutGroup : public UILayoutGroup {
public:
    enum class eCatalogType { Fish, Deco };

    /// Takes a UICatalogLayoutGroupCreateData.
    void initialize(const UILayoutGroupCreateData& createData) override;
};

struct UICatalogLayoutGroupCreateData : UILayoutGroupCreateData {
    UICatalogLayoutGroup::eCatalogType catalogType = UICatalogLayoutGroup::eCatalogType::Fish;
};
