#pragma once

#include "game/data/tables/TableTypes.h"

/// A fish, or a decoration that is caught like one.
struct FishRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Fish;

    /// False leaves it out of the book, its counts, the bait tips and the content check's habitat rules; a fish placed
    /// on a map still swims there.
    bool active = false;
    int resId = 0;
    std::string spriteName;
    /// 1 a fish, 2 a decoration: it stands in the aquarium, has its own tab in the book, and is no bait.
    eFishType fishType{};
    /// A decoration's layer in the aquarium, -1 before 0, both behind every fish; fish leave it 0.
    int aquariumOrder = 0;
    int nameId = 0;
    int descId = 0;
    /// The size grade, shown as 1 to 5 stars: it takes a bait of at least one star less, and as bait it gives its
    /// own grade, at most 4.
    ::eSizeType eSizeType{};
    /// Set against the rod's power.
    float power = 0;
    int price = 0;
    /// Paid at once when it bites on an event map.
    int bonusPrice = 0;
    /// Gold a second in the aquarium.
    int collect = 0;
    std::vector<int> habitatMapIds;
    std::vector<int> habitatEventMapIds;
    /// Seconds for which it earns after it is placed or fed.
    float collectTime = 0;

    void describe(Fields& fields) override;
};

/// The fish, with the active ones indexed by type and size grade.
class FishTable : public KLib::Table<FishRow> {
public:
    using Rows = std::vector<const FishRow*>;
    /// From Small to BigHuge; each list is in table order.
    using SizeLists = OrderedMap<eSizeType, Rows>;

    int activeRowFishCount() const { return m_activeRowFishCount; }
    int activeRowDecoCount() const { return m_activeRowDecoCount; }
    const SizeLists& sortFishSizeLists() const { return m_sortFishSizeLists; }
    const SizeLists& sortDecoSizeLists() const { return m_sortDecoSizeLists; }
    /// Null for a type or a grade of None.
    const Rows* getRowsBySizeType(eFishType fishType, eSizeType sizeType) const;

private:
    void loadDone() override;

    int m_activeRowFishCount = 0;
    int m_activeRowDecoCount = 0;
    SizeLists m_sortFishSizeLists;
    SizeLists m_sortDecoSizeLists;
};
