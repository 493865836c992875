#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <vector>

namespace services {

/// The asset "Settings/Services". No address is shipped, so nothing leaves the machine until one is filled in.
struct Settings {
    /// What the local store knows of a product.
    struct Listing {
        std::string id;
        /// A string id.
        int titleId = 0;
        /// In US dollars, such as "0.99"; the store writes it as the game's language does.
        std::string price;

        void describe(engine::Fields& fields);
    };

    std::string applicationId;
    /// The address of the store's page for an app, up to and including "id=".
    std::string storePageUrl;
    /// Where saved games are kept; a relative path starts from the data folder.
    std::string cloudFolder = "cloud";
    std::string adConsentAppId;
    std::string caughtFishLeaderboardId;
    std::vector<Listing> products;

    void describe(engine::Fields& fields);
};

/// Loaded on first use. Tests may change it.
Settings& settings();

} // namespace services
