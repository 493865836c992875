/*
 * Plays the part of an ad network with placeholder views: a card for full-screen ads and a strip
 * for banners. Loads and full-screen shows go through answerLater, so their events arrive in a
 * later frame, and whileAlive drops those whose ad has gone. A full-screen ad needs a finished
 * load before its show, while a banner may be shown first: it appears once it is both loaded and
 * wanted.
 */
#include "services/Ads.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Widget.h"
#include "services/Conditions.h"
#include "services/local/Sheets.h"

namespace services {

using namespace engine;

namespace {

constexpr const char* AdapterName = "PlaceholderAdapter";

class LocalAd final : public Ad, public Tracked {
public:
    LocalAd(AdFormat format, AdEvents events) : m_format(format), m_events(std::move(events)) {}

    ~LocalAd() override
    {
        // This can be the freeing of a component, which is no time to run other objects' hooks.
        if (m_view)
            Stage::current().post([view = m_view] { destroy(view); });
    }

    void load(const AdRequest&) override
    {
        later(Request::AdLoad, [this](bool succeeded) {
            // The connection counts at the time of the answer, not of the request. A failed reload
            // clears m_isLoaded too, so refreshBanner then takes a banner off the screen.
            m_isLoaded = succeeded && isReachable();
            refreshBanner();
            if (m_isLoaded)
                invokeIfSet(m_events.loaded);
            else
                invokeIfSet(m_events.failedToLoad, isReachable() ? "No fill" : "No connection");
        });
    }

    bool isLoaded() const override { return m_isLoaded; }
    std::string adapterName() const override { return AdapterName; }

    void show() override
    {
        if (m_format == AdFormat::Banner) {
            m_isBannerWanted = true;
            return refreshBanner();
        }
        // The load is used up at once, before the answer: a second show in the meantime finds
        // wasLoaded false and ends in failedToShow.
        later(Request::AdShow, [this, wasLoaded = std::exchange(m_isLoaded, false)](bool succeeded) {
            if (!succeeded || !wasLoaded || !openCard())
                return invokeIfSet(m_events.failedToShow, "The ad could not be shown");
            // The opened callback may destroy this ad, and m_events with it; the copy keeps paid
            // callable.
            const AdEvents events = m_events;
            invokeIfSet(events.opened);
            invokeIfSet(events.paid, AdValue{0, "USD", "Estimated"});
        });
    }

    void hide() override
    {
        m_isBannerWanted = false;
        refreshBanner();
    }

    void setPosition(BannerPosition position) override
    {
        m_position = position;
        refreshBanner();
    }

private:
    static void destroy(const Ref<Object>& view)
    {
        if (view)
            view->destroy();
    }

    /// A callback that does nothing once this ad is gone.
    template <class... Args>
    std::function<void(Args...)> whileAlive(std::function<void(Args...)> action)
    {
        // The reference is tested when the callback runs, so an answer that is still queued does
        // not touch a freed ad.
        return [self = Ref(this), action](Args... args) {
            if (self)
                action(args...);
        };
    }

    void later(Request request, std::function<void(bool)> answer) { answerLater(request, whileAlive(answer)); }

    bool openCard()
    {
        const Action rewarded = [this] { invokeIfSet(m_events.rewarded, 1, "reward"); };
        const Action closed = [this] { invokeIfSet(m_events.closed); };
        // An interstitial passes null here, so the rewarded event can only come from a rewarded
        // ad.
        const Ref<AdCard> card =
            AdCard::open(m_format == AdFormat::Rewarded ? whileAlive(rewarded) : nullptr, whileAlive(closed));
        if (card)
            m_view = card->object();
        return static_cast<bool>(card);
    }

    void refreshBanner()
    {
        if (m_format != AdFormat::Banner)
            return;
        // The old strip goes first, so a change of position builds a new one instead of leaving
        // two.
        destroy(m_view);
        if (!m_isLoaded || !m_isBannerWanted)
            return;
        m_view = Template::load("Services/Banner").instantiate();
        m_view->keepAcrossScenes();
        Widget& strip = *m_view->find("Strip")->get<Widget>();
        // Anchors and pivot share one point, (0.5, 1) for the top and (0.5, 0) for the bottom, so
        // at offset 0 the strip lies against that edge, centred.
        const Vec2 edge(0.5f, m_position == BannerPosition::Top ? 1 : 0);
        strip.setAnchors(edge, edge);
        strip.setPivot(edge);
        strip.setAnchoredPosition(Vec2(0));
    }

    AdFormat m_format;
    AdEvents m_events;
    bool m_isLoaded = false;
    bool m_isBannerWanted = false;
    BannerPosition m_position = BannerPosition::Bottom;
    Ref<Object> m_view;
};

/// One network, which always has a placeholder to show. It starts up offline too, as a phone's would.
class LocalAds final : public Ads {
public:
    void initialize(std::function<void(const std::vector<AdAdapterStatus>&)> done) override
    {
        answerLater(Request::AdsInitialize, [done](bool succeeded) {
            done({{AdapterName, succeeded, "Shows placeholder cards"}});
        });
    }

    void initializeConsent(const std::string&, int consentState, std::function<void()> done) override
    {
        // Stored at once, so consentState gives the new value before done runs. The outcome is
        // ignored: done is called even when the request fails.
        m_consentState = consentState;
        answerLater(Request::AdsConsent, [done](bool) { done(); });
    }

    int consentState() const override { return m_consentState; }

    std::unique_ptr<Ad> createAd(AdFormat format, const std::string&, AdEvents events) override
    {
        return std::make_unique<LocalAd>(format, std::move(events));
    }

private:
    int m_consentState = 0;
};

} // namespace

Ads& ads()
{
    return perRun<LocalAds>();
}

} // namespace services
