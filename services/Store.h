#pragma once

#include <functional>
#include <string>
#include <vector>

namespace services {

struct Product {
    std::string id;
    std::string title;
    std::string price;
    bool isAvailable = false;
};

/// The answers of a store, all in a later frame than the request.
struct StoreEvents {
    enum class Processing { Complete, Pending };

    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    /// A purchase left pending stays paid for: it is offered again at the next start, and when it is bought again.
    std::function<Processing(const Product&)> purchased;
    std::function<void(const Product&, const std::string& reason)> purchaseFailed;
};

/// Sells consumable products. The local one asks on a sheet that says no money is charged.
class Store {
public:
    virtual ~Store() = default;

    virtual void initialize(const std::vector<std::string>& productIds, StoreEvents events) = 0;
    /// Null for an id that the store was not initialised with.
    virtual const Product* findProduct(const std::string& id) const = 0;
    virtual void purchase(const std::string& id) = 0;

    /// Only some stores can hand out earlier purchases again.
    virtual bool canRestore() const = 0;
    virtual void restore(std::function<void(bool succeeded)> done) = 0;
};

Store& store();

} // namespace services
