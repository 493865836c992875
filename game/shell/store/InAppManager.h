#pragma once

#include "game/Prelude.h"
#include "klib/core/object/Singleton.h"
#include "services/Store.h"

/// Buys the in-app table's products from the store, one at a time. While the store is not initialised, each
/// operation only tries to initialise it again.
class InAppManager : public KLib::MonoSingleton<InAppManager> {
public:
    /// Both are empty for a product that the store does not list.
    struct LocalizedInfo {
        std::string title;
        std::string price;
    };

    void initialize();
    bool isInitialized() const { return m_storeController != nullptr; }

    /// `callback` grants the goods once the store has sold this very product, and is not called otherwise. The shop
    /// may be closed by then, so it should capture values.
    void purchase(const std::string& productId, Action callback);
    bool isPurchasing() const { return m_isPurchasing; }
    LocalizedInfo getLocalizedInfo(const std::string& productId);

    void RestorePurchases(std::function<void(bool success)> callback);
    bool isRestoring() const { return m_isRestoring; }

private:
    bool checkReadyToTrade();

    // The store's answers.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    services::StoreEvents::Processing ProcessPurchase(const services::Product& product);
    void OnPurchaseFailed(const services::Product& product, const std::string& reason);

    /// The grant of the latest purchase, and the product that it is for.
    Action m_callback;
    std::string m_productId;
    services::Store* m_storeController = nullptr;
    bool m_isRestoring = false;
    bool m_isPurchasing = false;
};
