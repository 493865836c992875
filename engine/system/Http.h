#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body = {};
    std::string contentType = "application/json";
    /// For the whole exchange, in real time.
    double timeoutSeconds = 30;
    /// A longer answer is an error.
    std::size_t maxBytes = 8 << 20;
    /// A PEM file of certificates to trust in place of the system's.
    std::string trustedCertificates = {};
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty on success. A status of 400 or more is an error too.
    std::string error;
    bool timedOut = false;

    bool ok() const { return error.empty(); }
};

/// One HTTP or HTTPS exchange, with certificates checked. It has no thread of its own: it advances whenever it is
/// polled, usually by a routine once a frame, and destroying it abandons it.
///
///     HttpTransfer transfer({.url = url});
///     while (!transfer.poll())
///         co_await nextFrame();
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    /// Does what can be done without waiting; true once the response is complete.
    bool poll();
    /// Blocks until the response is complete.
    const HttpResponse& wait();

    /// From 0 to 1; it stays at 0 until the end when the server names no length.
    float progress() const;
    const HttpResponse& response() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// Blocks until the exchange is over.
HttpResponse fetch(HttpRequest request);

/// Percent-encodes every byte but letters, digits and "-._~".
std::string escapeUrl(std::string_view text);

} // namespace engine
