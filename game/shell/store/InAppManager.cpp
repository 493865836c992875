/*
 * Sells products through the platform's store and hands out the goods. initialize gives the store
 * the product ids and four callbacks; OnInitialized then sets m_storeController, which the other
 * operations need. purchase keeps the grant and the product's id, and ProcessPurchase runs that
 * grant when the store delivers the same product. Its answer tells the store whether the purchase
 * is used up or still pending.
 */
#include "game/shell/store/InAppManager.h"

#include "game/shell/resources/GameTableManager.h"
#include "game/shell/text/StringHelper.h"
#include "game/shell/windows/GameUIManager.h"
#include "klib/core/helper/SystemHelper.h"
#include "services/Device.h"

using KLib::SystemHelper::isInternetReachable;
using services::Product;
using Processing = services::StoreEvents::Processing;

void InAppManager::initialize()
{
    // Only a successful answer sets the controller, so a call after a failure tries again.
    if (isInitialized())
        return;
    const std::vector<std::string> productIds = tableOf<InAppTable>().getAllProductIds();
    for (const std::string& id : productIds)
        Console::trace("IAP addProduct {0}", id);

    const Ref<InAppManager> self = this;
    services::store().initialize(productIds, {std::bind_front(&InAppManager::OnInitialized, self),
                                              std::bind_front(&InAppManager::OnInitializeFailed, self),
                                              std::bind_front(&InAppManager::ProcessPurchase, self),
                                              std::bind_front(&InAppManager::OnPurchaseFailed, self)});
}

// Also answers false when it has just begun to initialise: the operation that asked is not resumed
// later, and has to be requested again.
bool InAppManager::checkReadyToTrade()
{
    if (!isInitialized()) {
        initialize();
        return false;
    }
    if (!isInternetReachable()) {
        GameUIManager::instance().openToastWindow(StringHelper::get(eString::MsgNotConnectNetWork));
        return false;
    }
    return true;
}

void InAppManager::purchase(const std::string& productId, Action callback)
{
    // A call during a running purchase is dropped before it touches m_callback and m_productId,
    // which still belong to that purchase.
    if (!checkReadyToTrade() || m_isPurchasing)
        return;
    m_callback = std::move(callback);
    m_productId = productId;

    const Product* product = m_storeController->findProduct(productId);
    // An unknown or unavailable product leaves the flag false, so it does not block the next
    // purchase. The flag is set before the store is asked, so that an answer given during the call
    // can clear it.
    m_isPurchasing = product && product->isAvailable;
    if (m_isPurchasing)
        m_storeController->purchase(productId);
    else
        Console::trace("IAP store failed buy {0}", productId);
}

InAppManager::LocalizedInfo InAppManager::getLocalizedInfo(const std::string& productId)
{
    Console::trace("IAP getLocalizedInfo {0}", productId);
    // Unlike checkReadyToTrade this shows no toast when offline; the caller just gets empty texts.
    if (!isInitialized()) {
        if (isInternetReachable())
            initialize();
        return {};
    }
    const Product* product = m_storeController->findProduct(productId);
    return product ? LocalizedInfo{product->title, product->price} : LocalizedInfo{};
}

void InAppManager::RestorePurchases(std::function<void(bool success)> callback)
{
    Console::trace("IAP restorePurchases");
    if (!checkReadyToTrade())
        return invokeIfSet(callback, false);
    // The callback of a second request is not called; the first one's still is.
    if (m_isRestoring)
        return;
    // With no grant held, ProcessPurchase answers Pending to whatever the store delivers, until
    // the next purchase sets one.
    m_callback = nullptr;

    if (!m_storeController->canRestore()) {
        Console::trace("RestorePurchases fail, Not supported on this platform {0}",
                       services::device().operatingSystem());
        return invokeIfSet(callback, false);
    }
    m_isRestoring = true;
    m_storeController->restore([self = Ref(this), callback](bool success) {
        Console::trace("RestorePurchases continues : {0}", success);
        self->m_isRestoring = false;
        invokeIfSet(callback, success);
    });
}

void InAppManager::OnInitialized()
{
    Console::trace("IAP OnInitialized");
    m_storeController = &services::store();
}

void InAppManager::OnInitializeFailed(const std::string& reason)
{
    Console::trace("IAP OnInitializeFailed {0}", reason);
    m_isPurchasing = false;
}

Processing InAppManager::ProcessPurchase(const Product& product)
{
    // Another product, perhaps left over from an earlier run, stays paid for until the player asks for it again.
    if (product.id != m_productId)
        return Processing::Pending;
    m_isPurchasing = false;
    // The grant is taken out of m_callback before it runs, so it pays once. A second delivery of
    // the same product finds it empty and stays pending.
    if (!m_callback)
        return Processing::Pending;
    // A grant that fails halfway may have paid already, so it still uses the purchase up.
    Console::guarded(std::exchange(m_callback, nullptr));
    return Processing::Complete;
}

void InAppManager::OnPurchaseFailed(const Product& product, const std::string& reason)
{
    Console::trace("IAP OnPurchaseFailed {0}, resion {1}", product.id, reason);
    // The grant and its product id are kept, so a delivery of this product that still comes later
    // can be honoured.
    m_isPurchasing = false;
}
