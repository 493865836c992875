#pragma once

namespace KLib {

// Tables hold these as integers. AdsUnit knows them as eCom and eUnit.

enum class eAdsCom { None, AdMob, AdColony, AdEngineAds, AppLovin, Facebook, ADX };
enum class eAdsUnit { None, Banner, Interstitial, Reward, Native };

} // namespace KLib
