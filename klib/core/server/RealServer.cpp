/*
 * Sends packets as JSON over HTTP and turns the answers into typed responses. process builds the
 * request, then either fetches it on the spot or polls it from a routine on the host. Both ways
 * meet in receive, which sorts the answer into recvSuccess or recvError, and these call the
 * callback.
 */
#include "klib/core/server/RealServer.h"

#include "engine/system/Http.h"
#include "klib/core/Console.h"

namespace KLib {

namespace {

constexpr int StatusOk = 200;

/// The envelope of an encrypted request.
struct PacketData {
    void describe(Fields& fields) { fields("data", data); }

    std::string data;
};

std::string statusName(int status)
{
    // Serves the error text; a status without a name appears as its number, so 418 gives "418".
    switch (status) {
    case 204: return "NoContent";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    default: return std::to_string(status);
    }
}

} // namespace

std::shared_ptr<S2C> RealProtocolParser::fromJson(int protocol, std::string_view json) const
{
    const Parser* const parser = m_parsers.find(protocol);
    return parser ? (*parser)(json) : nullptr;
}

void RealProtocolParser::add(int protocol, Parser parser)
{
    // The first parser registered for a protocol stays in use.
    if (m_parsers.contains(protocol))
        Console::error("Duplicated RealProtocolPasert {0}", protocol);
    else
        m_parsers.add(protocol, parser);
}

void RealServer::process(int protocolType, const C2S& packet, Component& host, ResponseCallback callback)
{
    // The packet is turned into text here, so the routine does not depend on the caller's object.
    HttpRequest request = createRequest(makePacketData(packet));
    // m_isHttpsAsync matters only together with m_isHttps; plain HTTP takes the routine either
    // way.
    if (m_isHttps && !m_isHttpsAsync)
        receive(protocolType, fetch(std::move(request)), callback);
    else
        host.startRoutine(coWaitForHttp(protocolType, std::move(request), std::move(callback)));
}

HttpRequest RealServer::createRequest(std::string body) const
{
    return {.url = getUrl(), .body = std::move(body), .contentType = "application/json"};
}

void RealServer::recvSuccess(int protocol, std::string text, const ResponseCallback& callback)
{
    // Decrypted first, so that the checks for an empty or null answer see the real text.
    if (m_isCrypt)
        text = decrypt(text);
    Console::info("recv success : text {0}", text);
    // A bare null would read as a response with all its defaults, which is a success.
    if (text.empty() || trim(text) == "null")
        return recvError("text is empty", callback);

    std::shared_ptr<S2C> response;
    try {
        response = m_protocolParser.fromJson(protocol, text);
    } catch (const FieldError& error) {
        return recvError(error.what(), callback);
    }
    // Outside the try, so a FieldError thrown by the callback itself does not lead to a second
    // call with an error.
    invokeIfSet(callback, response);
}

void RealServer::recvError(const std::string& error, const ResponseCallback& callback)
{
    Console::info("post error : {0}", error);
    // The callback gets just the error code; the reason goes to the log.
    invokeIfSet(callback, S2C::createError(S2C::TransportError));
}

std::string RealServer::makePacketData(const C2S& packet) const
{
    // The envelope is not a Packet, so it needs the engine's toJson; the member of that name takes
    // packets and may be overridden.
    return m_isCrypt ? engine::toJson(PacketData{encrypt(toJson(packet))}) : toJson(packet);
}

Routine RealServer::coWaitForHttp(int protocol, HttpRequest request, ResponseCallback callback)
{
    HttpTransfer transfer(std::move(request));
    while (!transfer.poll())
        co_await nextFrame();
    receive(protocol, transfer.response(), callback);
}

void RealServer::receive(int protocol, const HttpResponse& response, const ResponseCallback& callback)
{
    // Status 0 is left to the ok() test below, which passes on the response's own error text. With
    // m_isHttps on, a 204 ends here as "statusCode NoContent".
    if (m_isHttps && response.status != 0 && response.status != StatusOk)
        recvError("statusCode " + statusName(response.status), callback);
    else if (!response.ok())
        recvError(response.error, callback);
    else
        recvSuccess(protocol, response.body, callback);
}

} // namespace KLib
