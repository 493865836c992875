#pragma once

#include "klib/core/server/Server.h"

namespace engine {
struct HttpRequest;
struct HttpResponse;
} // namespace engine

namespace KLib {

/// Knows the class of each protocol's response.
class RealProtocolParser {
public:
    template <class T>
    void addParser(int protocol)
    {
        add(protocol, [](std::string_view json) -> std::shared_ptr<S2C> {
            return std::make_shared<T>(Server::fromJson<T>(json));
        });
    }

    /// Null for an unknown protocol; throws FieldError when the text does not fit.
    std::shared_ptr<S2C> fromJson(int protocol, std::string_view json) const;

private:
    using Parser = std::shared_ptr<S2C> (*)(std::string_view json);

    void add(int protocol, Parser parser);

    OrderedMap<int, Parser> m_parsers;
};

/// Posts each request as JSON to the address that a subclass gives. An error status, silence and an answer that
/// cannot be read all reach the callback as S2C::TransportError. Callbacks always run on the main thread.
class RealServer : public Server {
public:
    template <class T>
    void addProtocolParser(int protocol)
    {
        m_protocolParser.addParser<T>(protocol);
    }

    void process(int protocolType, const C2S& packet, Component& host, ResponseCallback callback) override;

protected:
    virtual std::string getUrl() const { return {}; }
    /// The place to change the time-out, or which certificates are trusted.
    virtual HttpRequest createRequest(std::string body) const;
    virtual void recvSuccess(int protocol, std::string text, const ResponseCallback& callback);
    virtual void recvError(const std::string& error, const ResponseCallback& callback);

    /// Only the status 200 counts as success.
    bool m_isHttps = false;
    /// Off: an HTTPS request holds the frame until it is answered.
    bool m_isHttpsAsync = true;

private:
    std::string makePacketData(const C2S& packet) const;
    Routine coWaitForHttp(int protocol, HttpRequest request, ResponseCallback callback);
    void receive(int protocol, const HttpResponse& response, const ResponseCallback& callback);

    RealProtocolParser m_protocolParser;
};

} // namespace KLib
