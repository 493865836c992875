/*
 * Groups the tunable values by area in nested structs, whose initial values apply until the asset
 * supplies others. One shared object is read on the first call of instance(), and callers then
 * reach each group through a getter. App is the group they can change, and initialize() uses that
 * to put in the device's language, so it has to run before the language is relied on.
 */
#pragma once

#include "game/shell/settings/SettingsAsset.h"
#include "game/shell/text/StringIds.h"

/// The tunable values in "Settings/GameSettings".
class GameSettings {
public:
    struct Fishing {
        struct Trajectory {
            /// Degrees.
            float angle = 45;
            int segment = 30;

            void describe(Fields& fields);
        };

        struct FishingLine {
            /// How far the hook hangs below the rod's tip at rest.
            float defaultFishLineDistance = 1.54f;
            // Equal widths by default, so the line does not taper unless the asset sets them
            // apart.
            float lineRendererStartWidth = 0.02f;
            float lineRendererEndWidth = 0.02f;
            float stiffness = 100;
            float friction = 1;
            float particleInterval = 0.001f;
            int particleCount = 20;
            Vec3 gravity{0, -0.98f, 0};

            void describe(Fields& fields);
        };

        struct FishingHook {
            /// The hook's pull towards a biting fish.
            float hookingSpeed = 5;

            void describe(Fields& fields);
        };

        struct BaitGradeColor {
            // All five start out clear, which is transparent, so visible colours have to come from
            // the asset.
            Color grade0 = Color::clear();
            Color grade1 = Color::clear();
            Color grade2 = Color::clear();
            Color grade3 = Color::clear();
            Color grade4 = Color::clear();

            void describe(Fields& fields);
        };

        Trajectory trajectory;
        FishingLine fishingLine;
        FishingHook fishingHook;
        BaitGradeColor baitGradeColor;

        void describe(Fields& fields);
    };

    struct App {
        // Holds until initialize() puts the device's language in its place.
        eLanguage language = eLanguage::En;
        std::string privacyUrl;

        /// Takes the device's language.
        void setLanguage();
        void describe(Fields& fields);
    };

    // Spreads a backlog over several frames: at the default of 50, 120 waiting messages take
    // three, with 50, 50 and 20.
    struct Msg {
        /// Messages taken from the queue each frame.
        int oneTimeProcessCount = 50;

        void describe(Fields& fields);
    };

    struct RealServer {
        enum class eType { Development, Staging, Production };

        struct Url {
            std::string development;
            std::string staging;
            std::string production;

            void describe(Fields& fields);
        };

        // Has an effect in debug mode only, since getUrl ignores it otherwise.
        eType type = eType::Development;
        Url url;

        /// Outside debug mode, always the production address.
        const std::string& getUrl() const;
        void describe(Fields& fields);
    };

    struct Social {
        struct Facebook {
            int friendLimit = 20;
            std::string pageUrl;

            void describe(Fields& fields);
        };

        Facebook facebook;

        void describe(Fields& fields);
    };

    // Hands out the same object each time, so a change made through app() is seen by later
    // callers.
    static GameSettings& instance() { return settingsAsset<GameSettings>("Settings/GameSettings"); }

    void initialize() { m_app.setLanguage(); }
    void describe(Fields& fields);

    const Fishing& fishing() const { return m_fishing; }
    // The one getter that is not const; a change made through it stays in memory and is not
    // written to the asset here.
    App& app() { return m_app; }
    const Msg& msg() const { return m_msg; }
    const RealServer& realServer() const { return m_realServer; }
    const Social& social() const { return m_social; }

private:
    Fishing m_fishing;
    App m_app;
    Msg m_msg;
    RealServer m_realServer;
    Social m_social;
};
