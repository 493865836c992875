/*
 * Runs purchases of the products listed in the settings, with a confirmation sheet in place of a
 * payment. Requests go through answerLater, whose callback learns whether the request succeeded,
 * and outcomes reach the game through the StoreEvents given to initialize. A new purchase passes
 * from purchase to ask and, on consent, to deliver, which sets a pending note and removes it once
 * the game reports the purchase complete. A note that stays makes the next initialize or purchase
 * deliver the product again without asking. Until initialize has succeeded, findProduct knows no
 * product.
 */
#include "services/Store.h"

#include "engine/app/Application.h"
#include "engine/core/PerRun.h"
#include "engine/system/Format.h"
#include "engine/system/Preferences.h"
#include "engine/ui/text/Font.h"
#include "services/Conditions.h"
#include "services/Settings.h"
#include "services/local/Sheets.h"

namespace services {
namespace {

/// Sells what the settings list, for nothing. A purchase that is paid for but not yet completed is noted in the
/// preferences, so the note goes in the very commit that holds what was bought.
class LocalStore final : public Store {
public:
    void initialize(const std::vector<std::string>& productIds, StoreEvents events) override
    {
        answerLater(Request::StoreInitialize, [this, productIds, events](bool succeeded) {
            if (!succeeded)
                return events.initializeFailed("PurchasingUnavailable");
            // Events and products are replaced only on success, so a failed attempt leaves those
            // of an earlier one in place.
            m_events = events;
            m_products.clear();
            for (const std::string& id : productIds)
                m_products.push_back(describeProduct(id));
            events.initialized();
            // deliver calls into the game, so the loop walks a copy and does not depend on
            // m_products staying as it is.
            for (const Product& product : std::vector(m_products)) {
                if (isPending(product))
                    deliver(product);
            }
        });
    }

    const Product* findProduct(const std::string& id) const override
    {
        // The pointer leads into m_products and is good only until the next successful initialize
        // refills the list.
        const auto found = std::ranges::find(m_products, id, &Product::id);
        return found == m_products.end() ? nullptr : &*found;
    }

    void purchase(const std::string& id) override
    {
        const Product* known = findProduct(id);
        // The product is copied now because the list may be refilled before the answer comes. An
        // unknown id becomes a product with nothing but that id, so the failure can still name it.
        answerLater(Request::Purchase, [this, product = known ? *known : Product{id}](bool succeeded) {
            if (!product.isAvailable)
                fail(product, "ProductUnavailable");
            else if (!succeeded || !isReachable())
                fail(product, "PurchasingUnavailable");
            else if (isPending(product))
                deliver(product);
            else
                ask(product);
        });
    }

    bool canRestore() const override { return false; }

    void restore(std::function<void(bool)> done) override
    {
        // Reports false even when the request succeeds, in line with canRestore.
        answerLater(Request::Purchase, [done](bool) { done(false); });
    }

private:
    static Product describeProduct(const std::string& id)
    {
        const auto listing = std::ranges::find(settings().products, id, &Settings::Listing::id);
        // An id the settings do not list still gets an entry, without title or price.
        if (listing == settings().products.end())
            return {id};
        const auto& lookUp = engine::TextSettings::current().lookUp;
        return {id, lookUp ? lookUp(listing->titleId) : id, priceText(listing->price), true};
    }

    /// The listed amount of dollars as a store writes it for the game's language.
    static std::string priceText(std::string amount)
    {
        const engine::TextSettings& language = engine::TextSettings::current();
        // With "," as the decimal sign and "{0} $" as the pattern, "4.99" becomes "4,99 $"; an
        // amount without a point goes into the pattern unchanged.
        if (const auto point = amount.find('.'); point != amount.npos)
            amount.replace(point, 1, language.decimal);
        return engine::format(language.dollars, amount);
    }

    static engine::Preferences& preferences() { return engine::Application::current().preferences(); }
    static std::string pendingKey(const Product& product) { return "Store.Pending." + product.id; }
    static bool isPending(const Product& product) { return preferences().holdsText(pendingKey(product)); }

    void ask(const Product& product)
    {
        const auto answer = [this, product](bool accepted) {
            accepted ? deliver(product) : fail(product, "UserCancelled");
        };
        // Without a sheet the answer is never called, so the failure has to be reported here.
        if (!StoreSheet::open(product, answer))
            fail(product, "PurchasingUnavailable");
    }

    void deliver(const Product& product)
    {
        // The note is set before the game hears of the purchase and stays if the game returns
        // anything but Complete; isPending looks for this same key.
        preferences().setString(pendingKey(product), "paid");
        if (m_events.purchased(product) == StoreEvents::Processing::Complete)
            preferences().remove(pendingKey(product));
    }

    void fail(const Product& product, const std::string& reason)
    {
        // The handler may be unset, as when a purchase is answered before any initialize has
        // succeeded.
        engine::invokeIfSet(m_events.purchaseFailed, product, reason);
    }

    StoreEvents m_events;
    std::vector<Product> m_products;
};

} // namespace

Store& store()
{
    return engine::perRun<LocalStore>();
}

} // namespace services
