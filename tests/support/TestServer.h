#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test {

/// An HTTP or HTTPS server on a free loopback port, with a thread of its own. A path with no reply gives 404.
class TestServer {
public:
    enum class Scheme { Http, Https };

    struct Request {
        std::string method;
        /// With the query.
        std::string target;
        std::string headers;
        std::string body;
    };

    explicit TestServer(Scheme scheme = Scheme::Http);
    ~TestServer();

    // `target` is matched in full first, and then without its query.
    void reply(const std::string& target, const std::string& body, int status = 200);
    /// Sends these bytes in place of an HTTP response.
    void replyRaw(const std::string& target, const std::string& bytes);
    /// Accepts the request and never answers.
    void staySilent(const std::string& target);

    std::string url(const std::string& target = "/") const;
    std::vector<Request> requests() const;
    /// The self-signed certificate, for `HttpRequest::trustedCertificates`.
    std::string certificateFile() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace test
