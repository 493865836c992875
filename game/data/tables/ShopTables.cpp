#include "game/data/tables/ShopTables.h"

void ShopRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("prefabIndex", prefabIndex);
    fields.row("titleId", titleId, "String");
    fields.row("descId", descId, "String");
    fields("priceType", priceType);
    fields.row("rewardId", rewardId, "Reward");
    fields.row("adsSystemId", adsSystemId, "AdsSystem");
    fields.row("inAppId", inAppId, "InApp");
    fields("active", active);
}

void InAppRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("googleProductId", googleProductId);
    fields("appleProductId", appleProductId);
    fields.row("rewardId", rewardId, "Reward");
    fields("onlyOnce", onlyOnce);
}

std::vector<std::string> InAppTable::getAllProductIds() const
{
    std::vector<std::string> ids;
    for (const InAppRow* row : rows())
        ids.push_back(row->productId());
    return ids;
}

const InAppRow* InAppTable::getRowByProductId(std::string_view productId) const
{
    return findRow([&](const InAppRow& row) { return row.productId() == productId; });
}

void AdsIdRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("com", com);
    fields("device", device);
    fields("unit", unit);
    fields("unitIndex", unitIndex);
    fields("appId", appId);
    fields("unitId", unitId);
}

const AdsIdRow* AdsIdTable::findRow(KLib::eAdsCom com, eDevice device, KLib::eAdsUnit unit, int unitIndex) const
{
    return findRow([&](const AdsIdRow& row) {
        return row.com == com && row.device == device && row.unit == unit && row.unitIndex == unitIndex;
    });
}

std::string AdsIdTable::getAppId(KLib::eAdsCom com, eDevice device) const
{
    const AdsIdRow* found = findRow([&](const AdsIdRow& row) { return row.com == com && row.device == device; });
    return found ? found->appId : "";
}

void AdsSystemRow::describe(Fields& fields)
{
    TableRow::describe(fields);
    fields("adsUnit", adsUnit);
    fields("adsUnitIndex", adsUnitIndex);
    fields("intervalTime", intervalTime);
    fields.row("rewardId", rewardId, "Reward");
    fields("active", active);
    fields("isAffectNoAds", isAffectNoAds);
}
