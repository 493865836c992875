/*
 * Fetches the store page, picks the version out of its HTML and tells the caller whether it
 * differs from the running one. check() either answers at once or starts coCheck(), which polls
 * the request once a frame and then leaves the verdict to findUpdate(). A time-out, a failed
 * response or an unreadable page gives an empty optional there, which reaches the callback as
 * false and an empty string.
 */
#include "klib/core/platform/AndroidVersionChecker.h"

#include "engine/app/Application.h"
#include "engine/system/Preferences.h"
#include "klib/core/helper/SystemHelper.h"
#include "services/Settings.h"

namespace KLib {
namespace {

/// The page says: Current Version</div><span class="htlgb"><div><span class="htlgb">1.2.3</span>
std::optional<std::string> readVersion(std::string_view page)
{
    constexpr std::string_view Heading = "Current Version", Marker = "htlgb";
    constexpr std::size_t Window = 100, NotFound = std::string_view::npos;
    const auto skipPast = [&page](std::string_view marker) {
        const std::size_t at = page.find(marker);
        page = at == NotFound ? "" : page.substr(at + marker.size());
    };

    skipPast(Heading);
    page = page.substr(0, page.find(Heading));
    skipPast(Marker);
    if (page.size() < Window)
        return std::nullopt;
    page = page.substr(0, Window);
    skipPast(Marker);
    if (page.empty())
        return std::nullopt;
    // For the page above, what is left starts with the quote that closes the class name. Once that
    // is dropped, begin is 1 and end is 6, which cuts out 1.2.3.
    page.remove_prefix(1);

    const std::size_t begin = page.find('>') + 1, end = page.find('<');
    if (end == NotFound || end <= begin)
        return std::nullopt;
    return std::string(page.substr(begin, end - begin));
}

std::optional<std::string> findUpdate(const TimeOutWWW& request, int maxCheckCount)
{
    if (request.timedOut()) {
        Console::trace("Version check time out");
        return std::nullopt;
    }
    if (!request.response().ok()) {
        Console::trace("client version check error : {0}", request.response().error);
        return std::nullopt;
    }
    const auto version = readVersion(request.response().body);
    if (!version)
        return std::nullopt;

    Console::trace("play store version {0}", *version);
    // This call also counts the launch, even when the version turns out to be the app's own.
    if (AndroidVersionChecker::isAlreadyCheck(maxCheckCount, *version))
        return std::nullopt;
    Console::trace("client version curVersion {0}", Application::version());
    return trim(*version) == Application::version() ? std::nullopt : version;
}

} // namespace

bool TimeOutWWW::keepWaiting()
{
    if (m_timeout > 0) {
        // Compared before this frame's time is added: with a limit of 1 s and frames of 0.5 s, the
        // fourth call gives up.
        m_timedOut = m_timeout < m_elapsedTime;
        if (m_timedOut)
            return false;
        m_elapsedTime += Time::delta();
    }
    return !poll();
}

void AndroidVersionChecker::check(int maxCheckCount, float timeOut, Callback callback)
{
    if (SystemHelper::isInternetReachable() && !services::settings().storePageUrl.empty())
        startRoutine(coCheck(maxCheckCount, timeOut, std::move(callback)));
    else
        callback(false, "");
}

bool AndroidVersionChecker::isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion)
{
    Preferences& preferences = Application::current().preferences();
    // The key comes off the network, and the saved records live beside it.
    if (preferences.holdsText(playStoreVersion))
        return true;
    const int count = preferences.getInt(playStoreVersion);
    // With a limit of 3, the calls that find a count of 0, 1 or 2 raise it and go through; the one
    // that finds 3 is turned away.
    if (preferences.has(playStoreVersion) && count >= maxCheckCount)
        return true;
    preferences.setInt(playStoreVersion, count + 1);
    return false;
}

Routine AndroidVersionChecker::coCheck(int maxCheckCount, float timeOut, Callback callback)
{
    // The heading that readVersion() looks for is English, so the page is asked for in English.
    const std::string url = services::settings().storePageUrl + services::settings().applicationId + "&hl=en";
    Console::trace("android client version check httpUrl {0}", url);
    TimeOutWWW request(url, timeOut);
    while (request.keepWaiting())
        co_await nextFrame();

    const auto update = findUpdate(request, maxCheckCount);
    callback(update.has_value(), update.value_or(""));
}

} // namespace KLib
