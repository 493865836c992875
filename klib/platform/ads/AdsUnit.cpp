/*
 * Holds the state common to all ad units: their ids, the callback of the running show and the
 * showing flag. show() stores the callback and showCallback() uses it up.
 */
#include "klib/platform/ads/AdsUnit.h"

#include "engine/core/PerRun.h"
#include "klib/core/Console.h"

namespace KLib {

AdsHooks& AdsHooks::current()
{
    return perRun<AdsHooks>();
}

void AdsUnit::initialize(int uuid, std::string appId, std::string unitId)
{
    m_uuid = uuid;
    m_appId = std::move(appId);
    m_unitId = std::move(unitId);
}

void AdsUnit::request()
{
    Console::trace("Ads Request {0}, {1}", comType(), unitType());
}

bool AdsUnit::show(AdsCallback callback)
{
    Console::trace("Ads show {0}, {1}", comType(), unitType());
    m_callback = std::move(callback);
    m_isShowing = true;
    return false;
}

void AdsUnit::showCallback(eAdsPlayResult result)
{
    // The callback is taken out before it is called, so it cannot run twice and owesResult() is
    // already false inside it.
    Console::guarded([&] { invokeIfSet(std::exchange(m_callback, nullptr), eAdsShowResult::Show, result); });
    m_isShowing = false;
}

const char* nameOf(AdsUnit::eCom com)
{
    static constexpr std::array Names = {"None", "AdMob", "AdColony", "AdEngineAds", "AppLovin", "Facebook", "ADX"};
    // Names must stay in the order of the enum. A value outside it, such as 7 or -1, gives an
    // empty string.
    return static_cast<std::size_t>(com) < Names.size() ? Names[static_cast<std::size_t>(com)] : "";
}

const char* nameOf(AdsUnit::eUnit unit)
{
    static constexpr std::array Names = {"None", "Banner", "Interstitial", "Reward", "Native"};
    return static_cast<std::size_t>(unit) < Names.size() ? Names[static_cast<std::size_t>(unit)] : "";
}

} // namespace KLib
