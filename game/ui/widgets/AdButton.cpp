/*
 * Swaps a rewarded ad's button for a loading panel, and back once the ads manager reports.
 */
#include "game/ui/widgets/AdButton.h"

#include "game/shell/ads/GameAdsManager.h"

void refreshAdButton(Component& owner, Ref<Object> button, Ref<Object> loadingPanel, bool needsAd)
{
    const auto showLoading = [button, loadingPanel](bool isLoading) {
        button->setActive(!isLoading);
        loadingPanel->setActive(isLoading);
    };
    GameAdsManager& ads = GameAdsManager::instance();
    ads.stopRewardLoaded(owner);
    // Set before the wait begins, so that a report made at once would not be overwritten.
    showLoading(needsAd);
    if (needsAd)
        ads.asyncRewardLoaded(owner, [showLoading](GameAdsManager::eAdsLoadResult) { showLoading(false); });
}
