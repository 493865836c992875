/*
 * Holds the ad units and the packages that group them, and routes a show to a unit that has an ad.
 * Packages store only unit ids, which the manager resolves through getUnit() at the moment of the
 * show. Units and packages draw their ids from the same generator, which initialize() must set up
 * before anything is added. When no unit takes the show, the manager answers the callback itself;
 * otherwise the answer is left to the unit.
 */
#include "klib/platform/ads/AdsManager.h"

#include "klib/core/helper/SystemHelper.h"

namespace KLib {

bool AdsPackage::show(const GetUnit& getUnit, const AdsCallback& callback)
{
    const int count = static_cast<int>(m_units.size());
    if (!Console::assertThat(getUnit))
        return false;
    Console::assertThat(count > 0);
    Console::assertThat(m_curShowIndex < count, "curShowIndex {0}", m_curShowIndex);

    // Gives each unit at most one try. With three units and the index at 2, the order is 2, 0, 1.
    // An empty package skips the loop, which also keeps nextShowIndex() from dividing by zero.
    for (int tries = 0; tries < count; ++tries) {
        const Ref<AdsUnit> unit = getUnit(m_units[m_curShowIndex]);
        // Advances before the try, so the next show starts at the following unit whether this one
        // succeeds, fails or no longer exists.
        nextShowIndex();
        if (unit && showUnit(*unit, callback))
            return true;
    }
    return false;
}

bool AdsPackage::showUnit(AdsUnit& unit, const AdsCallback& callback)
{
    Console::trace("Ads show ready {0}, {1}", unit.comType(), unit.unitType());
    if (unit.isLoaded())
        return unit.show(callback);
    Console::trace("Ads is not loaded {0}, {1}", unit.comType(), unit.unitType());
    unit.request();
    return false;
}

void AdsPackage::nextShowIndex()
{
    m_curShowIndex = (m_curShowIndex + 1) % static_cast<int>(m_units.size());
}

void AdsManagerBase::initialize(bool isNoAds)
{
    m_uuid.initialize();
    setNoAds(isNoAds);
}

void AdsManagerBase::Dispose(bool disposing)
{
    if (!disposing)
        return;
    for (const auto& unit : std::exchange(m_units, {}).values())
        unit->Dispose();
    for (const auto& package : std::exchange(m_packages, {}).values())
        package->Dispose();
}

int AdsManagerBase::registerPackage(const std::shared_ptr<AdsPackage>& package)
{
    package->initialize(m_uuid.make());
    m_packages.add(package->uuid(), package);
    return package->uuid();
}

int AdsManagerBase::addUnit(AdsUnit& unit, int packageUuid, const std::string& appId, const std::string& unitId)
{
    Object& holder = unit.object();
    holder.setName(typeName(typeid(unit)));
    holder.setParent(object());
    holder.setLocalPosition(Vec3(0));

    // Must come before the unit is stored, since uuid() is the key in the map and in the package.
    unit.initialize(m_uuid.make(), appId, unitId);
    m_units.add(unit.uuid(), unit);
    // An unknown package id is no error: the unit is still registered and can be requested by its
    // id, but no package will show it.
    if (const auto package = getPackage(packageUuid))
        package->addUnit(unit.uuid());
    Console::trace("addUnit packageUuid {0}, appId {1}, unitId {2}, name {3}", packageUuid, appId, unitId,
                   holder.name());
    return unit.uuid();
}

Ref<AdsUnit> AdsManagerBase::getUnit(int uuid) const
{
    const auto* unit = m_units.find(uuid);
    return unit ? *unit : nullptr;
}

std::shared_ptr<AdsPackage> AdsManagerBase::getPackage(int uuid) const
{
    const auto* package = m_packages.find(uuid);
    return package ? *package : nullptr;
}

void AdsManagerBase::show(int packageUuid, const AdsCallback& callback)
{
    const auto package = getPackage(packageUuid);
    // The checks run in this order, so an unknown package while offline is reported as a missing
    // connection. Each failing branch answers at once with play result None.
    if (!SystemHelper::isInternetReachable())
        invokeIfSet(callback, eAdsShowResult::InternetNotRechable, eAdsPlayResult::None);
    else if (!package)
        invokeIfSet(callback, eAdsShowResult::InvalidPackage, eAdsPlayResult::None);
    else if (!package->show([this](int uuid) { return getUnit(uuid); }, callback))
        invokeIfSet(callback, eAdsShowResult::Exhausted, eAdsPlayResult::None);
}

bool AdsManagerBase::isShowing() const
{
    return std::ranges::any_of(m_units, [](const auto& entry) { return entry.second->isShowing(); });
}

void AdsManagerBase::request(int unitUuid)
{
    if (const Ref<AdsUnit> unit = getUnit(unitUuid))
        unit->request();
}

} // namespace KLib
