#pragma once

#include "klib/core/UUID.h"
#include "klib/core/object/Singleton.h"
#include "klib/platform/ads/AdsUnit.h"

namespace KLib {

/// Ad units that stand in for one another. A show tries them in turn, going on from where the last show stopped.
class AdsPackage {
public:
    using GetUnit = std::function<Ref<AdsUnit>(int uuid)>;

    virtual ~AdsPackage() = default;
    virtual void initialize(int uuid) { m_uuid = uuid; }
    virtual void Dispose(bool /*disposing*/ = true) {}

    int uuid() const { return m_uuid; }
    void addUnit(int unitUuid) { m_units.push_back(unitUuid); }
    /// True when a unit took the show. Those passed over for having no ad are asked to load one.
    bool show(const GetUnit& getUnit, const AdsCallback& callback);

private:
    bool showUnit(AdsUnit& unit, const AdsCallback& callback);
    void nextShowIndex();

    int m_uuid = 0;
    std::vector<int> m_units;
    int m_curShowIndex = 0;
};

/// The part of AdsManager that does not depend on the game's subclass.
class AdsManagerBase : public DisposableBehaviour {
public:
    virtual void initialize(bool isNoAds);
    /// Only a note for the game's placement rules: `show` does not look at it.
    virtual void setNoAds(bool isNoAds) { m_isNoAds = isNoAds; }
    bool isNoAds() const { return m_isNoAds; }
    void Dispose(bool disposing = true) override;

    template <class P = AdsPackage>
    int addPackage()
    {
        return registerPackage(std::make_shared<P>());
    }

    /// Makes a unit on a new child object.
    template <class U>
    int addUnit(int packageUuid, const std::string& appId, const std::string& unitId)
    {
        return addUnit(Object::create("", object()).add<U>(), packageUuid, appId, unitId);
    }

    /// Adopts a unit that exists, and names its object after its class.
    int addUnit(AdsUnit& unit, int packageUuid, const std::string& appId, const std::string& unitId);

    Ref<AdsUnit> getUnit(int uuid) const;
    std::shared_ptr<AdsPackage> getPackage(int uuid) const;

    /// The first unit of that network and format, if it is a U.
    template <class U>
    Ref<U> getUnit(AdsUnit::eCom comType, AdsUnit::eUnit unitType) const
    {
        for (const auto& [uuid, unit] : m_units) {
            if (unit->comType() == comType && unit->unitType() == unitType)
                return unit.template as<U>();
        }
        return nullptr;
    }

    /// `callback` gets exactly one result, at once when nothing can be shown.
    void show(int packageUuid, const AdsCallback& callback);
    bool isShowing() const;
    void request(int unitUuid);

private:
    int registerPackage(const std::shared_ptr<AdsPackage>& package);

    OrderedMap<int, Ref<AdsUnit>> m_units;
    OrderedMap<int, std::shared_ptr<AdsPackage>> m_packages;
    UUID m_uuid;
    bool m_isNoAds = false;
};

/// Owns the ad units and their packages, which share one run of ids. T is the game's subclass.
template <class T>
class AdsManager : public MonoSingleton<T, AdsManagerBase> {
};

} // namespace KLib
