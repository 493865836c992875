#pragma once

#include "game/data/tables/TableTypes.h"
#include "klib/platform/ads/AdsTypes.h"

/// An offer on the shop's goods page.
struct ShopRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::Shop;

    int prefabIndex = 0;
    int titleId = 0;
    int descId = 0;
    ePriceType priceType{};
    int rewardId = 0;
    int adsSystemId = 0;
    int inAppId = 0;
    /// False leaves the offer out of the shop.
    bool active = false;

    void describe(Fields& fields) override;
};

class ShopTable : public KLib::Table<ShopRow> {};

/// A product of the store.
struct InAppRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::InApp;

    std::string googleProductId;
    std::string appleProductId;
    int rewardId = 0;
    bool onlyOnce = false;

    void describe(Fields& fields) override;
    const std::string& productId() const { return googleProductId; }
};

class InAppTable : public KLib::Table<InAppRow> {
public:
    std::vector<std::string> getAllProductIds() const;
    const InAppRow* getRowByProductId(std::string_view productId) const;
};

/// The ids under which an ad network knows one of our units.
struct AdsIdRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::AdsId;

    KLib::eAdsCom com{};
    eDevice device{};
    KLib::eAdsUnit unit{};
    int unitIndex = 0;
    std::string appId;
    std::string unitId;

    void describe(Fields& fields) override;
};

class AdsIdTable : public KLib::Table<AdsIdRow> {
public:
    using Table::findRow;
    const AdsIdRow* findRow(KLib::eAdsCom com, eDevice device, KLib::eAdsUnit unit, int unitIndex) const;
    /// Empty when no row has that network and device.
    std::string getAppId(KLib::eAdsCom com, eDevice device) const;
};

/// An ad placement; its id is an eAdsSystem.
struct AdsSystemRow : KLib::TableRow {
    static constexpr eTable TableId = eTable::AdsSystem;

    KLib::eAdsUnit adsUnit{};
    int adsUnitIndex = 0;
    /// Seconds of cool-down.
    int intervalTime = 0;
    int rewardId = 0;
    /// False shows no ad, and the caller is told that none was watched.
    bool active = false;
    /// The no-ads purchase switches it off.
    bool isAffectNoAds = false;

    void describe(Fields& fields) override;
};

class AdsSystemTable : public KLib::Table<AdsSystemRow> {};
