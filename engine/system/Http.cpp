/*
 * Runs one HTTP exchange on libcurl without a thread, by giving a single easy handle its own multi
 * handle. The constructor sets the options and registers the transfer, poll() lets libcurl move
 * what is ready, receive() collects the body, and finish() turns the result into the response and
 * marks it done. The handles keep pointers into State, so it lives on the heap and holds the
 * request for the whole transfer.
 */
#include "engine/system/Http.h"

#include "engine/system/Format.h"

#include <algorithm>
#include <array>

#include <curl/curl.h>

namespace engine {

struct HttpTransfer::State {
    ~State()
    {
        // The easy handle leaves the multi handle before either is destroyed, and the header list
        // goes last because the easy handle refers to it without owning it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* userData)
    {
        State& state = *static_cast<State*>(userData);
        // Returning less than was offered makes libcurl abort the transfer. With a limit of 100
        // and 90 bytes held, a block of 11 is refused whole, while one of 10 is kept.
        state.isOversized = state.response.body.size() + size > state.request.maxBytes;
        if (state.isOversized)
            return 0;
        state.response.body.append(data, size);
        return size;
    }

    void finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        // The size limit is tested first, since libcurl itself would only report a failed write.
        if (isOversized)
            response.error = format("The answer is longer than {0} bytes", request.maxBytes);
        else if (result != CURLE_OK)
            response.error = errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(result);
        else if (status >= 400)
            response.error = format("HTTP status {0}", status);
        // An HTTP error status keeps its body, but a failed transfer drops the partial one.
        if (result != CURLE_OK)
            response.body.clear();
        isDone = true;
    }

    HttpRequest request;
    HttpResponse response;
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    bool isOversized = false;
    bool isDone = false;
};

HttpTransfer::HttpTransfer(HttpRequest requestToSend) : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    const HttpRequest& request = state.request = std::move(requestToSend);
    CURL* easy = state.easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    // libcurl takes 0 as no timeout at all, so 0.0004 seconds becomes 1 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise abandoning a transfer would hold the frame until a slow name lookup has ended.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorText.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    if (!request.trustedCertificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    if (request.body) {
        state.headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
        // A header without a value is left out, which stops libcurl from waiting for a 100
        // Continue before it sends a larger body.
        state.headers = curl_slist_append(state.headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    if (curl_multi_add_handle(state.multi, easy) != CURLM_OK)
        state.finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::poll()
{
    State& state = *m_state;
    if (state.isDone)
        return true;
    int count = 0;
    if (curl_multi_perform(state.multi, &count) != CURLM_OK)
        state.finish(CURLE_RECV_ERROR);
    else if (const CURLMsg* message = curl_multi_info_read(state.multi, &count))
        state.finish(message->data.result);
    return state.isDone;
}

const HttpResponse& HttpTransfer::wait()
{
    while (!poll())
        curl_multi_poll(m_state->multi, nullptr, 0, 100, nullptr);
    return response();
}

float HttpTransfer::progress() const
{
    if (m_state->isDone)
        return 1;
    curl_off_t length = 0;
    curl_easy_getinfo(m_state->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 when unknown, which gives 0; 512 of 2048 bytes give 0.25.
    return length > 0 ? static_cast<float>(response().body.size()) / static_cast<float>(length) : 0;
}

const HttpResponse& HttpTransfer::response() const
{
    return m_state->response;
}

HttpResponse fetch(HttpRequest request)
{
    return HttpTransfer(std::move(request)).wait();
}

std::string escapeUrl(std::string_view text)
{
    // libcurl takes length 0 as a request to measure the text itself, and a view need not end in a
    // zero.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

} // namespace engine
