#pragma once

#include "klib/core/object/DisposableBehaviour.h"
#include "klib/platform/ads/AdsTypes.h"

namespace KLib {

enum class eAdsShowResult { Show, Exhausted, InternetNotRechable, InvalidPackage };
/// `Stop` is a rewarded video that was closed before its reward.
enum class eAdsPlayResult { None, Done, Fail, Stop };
enum class eAdsDevice { None, Android, IOS };

using AdsCallback = std::function<void(eAdsShowResult, eAdsPlayResult)>;

/// What the ad units need from the game. The game's ads manager fills these in; any may stay empty.
struct AdsHooks {
    static AdsHooks& current();

    /// False when an ad closes, and true again just before its result is delivered.
    std::function<void(bool isClosed)> setClosed;
    Action hideBanner;
    std::function<bool()> isAnalyticsInitialized;
};

/// One ad slot of one network. This base shows nothing; each network's units derive from it.
class AdsUnit : public DisposableBehaviour {
public:
    using eCom = eAdsCom;
    using eUnit = eAdsUnit;

    virtual eCom comType() const { return eCom::None; }
    virtual eUnit unitType() const { return eUnit::None; }

    virtual void initialize(int uuid, std::string appId, std::string unitId);
    /// Starts loading an ad.
    virtual void request();
    virtual bool isLoaded() const { return false; }
    /// True when an ad is being shown; its result then comes later.
    virtual bool show(AdsCallback callback);
    virtual void hide() {}

    int uuid() const { return m_uuid; }
    const std::string& unitId() const { return m_unitId; }
    bool isShowing() const { return m_isShowing; }

protected:
    bool owesResult() const { return m_callback != nullptr; }
    /// Gives the held callback its one result and ends the show.
    void showCallback(eAdsPlayResult result);

private:
    int m_uuid = 0;
    bool m_isShowing = false;
    std::string m_appId;
    std::string m_unitId;
    AdsCallback m_callback;
};

const char* nameOf(AdsUnit::eCom com);
const char* nameOf(AdsUnit::eUnit unit);

} // namespace KLib
