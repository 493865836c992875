/*
 * Answers HTTP or HTTPS requests on a loopback port from a table of replies that the test fills.
 * One thread accepts clients and starts another for each, which reads a single request, records
 * it, looks up the reply and ends the connection. The test's thread and the client threads share
 * the replies and requests under one mutex. The destructor first stops the accepting, then shuts
 * down each client, so that no thread outlives the state it uses.
 */
#include "tests/support/TestServer.h"

#include "engine/system/Format.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {
namespace {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

// Makes a key and a certificate signed with it, and writes the certificate to the file so that a
// client can be told to accept it. The context keeps its own references to both, so they may be
// released here on return.
TlsContext makeSelfSignedContext(const std::string& certificateFile)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago until an hour from now, which leaves room for small differences
    // between clocks.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients connect to the bare address, and they check it against this entry and not against
    // the name "test".
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    // X509_add_ext added a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);
    X509_set_pubkey(certificate, key.get());
    // The signature covers all fields set above, so it has to come last.
    X509_sign(certificate, key.get(), EVP_sha256());

    BIO* file = BIO_new_file(certificateFile.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    BIO_free(file);

    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate);
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    return context;
}

/// One client, plain or encrypted.
class Connection {
public:
    // BIO_CLOSE hands the socket over: it is closed together with the stream.
    Connection(int socket, SSL_CTX* tls) : m_stream(BIO_new_socket(socket, BIO_CLOSE))
    {
        // The 0 selects the server's side of the handshake. BIO_push returns the head of the
        // chain, so reads and writes pass through the encryption, and freeing the head's chain
        // frees both parts.
        if (tls)
            m_stream = BIO_push(BIO_new_ssl(tls, 0), m_stream);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { BIO_free_all(m_stream); }

    // Reads up to the blank line that ends the head, then as much body as the head announces.
    // Gives nothing when the client leaves before that.
    std::optional<TestServer::Request> readRequest()
    {
        std::size_t headEnd = 0;
        while ((headEnd = m_received.find("\r\n\r\n")) == std::string::npos) {
            if (!readMore())
                return std::nullopt;
        }
        // Keeps the line break of the last header, so that a value there still ends in the '\r'
        // that is searched for.
        const std::string head = m_received.substr(0, headEnd + 2);
        // The text between the marker and the next `end`: for "GET /a?b HTTP/1.1" an empty marker
        // gives "GET", and a blank gives "/a?b". The marker must occur in the head, which is why
        // Content-Length is looked for first.
        const auto after = [&](const std::string& marker, char end) {
            const std::size_t begin = head.find(marker) + marker.size();
            return head.substr(begin, head.find(end, begin) - begin);
        };
        const bool hasBody = head.find("Content-Length:") != std::string::npos;
        const std::size_t length = hasBody ? engine::parseInt(after("Content-Length:", '\r')).value_or(0) : 0;
        // The 4 stands for the "\r\n\r\n" between head and body.
        while (m_received.size() < headEnd + 4 + length) {
            if (!readMore())
                return std::nullopt;
        }
        return TestServer::Request{after("", ' '), after(" ", ' '), head, m_received.substr(headEnd + 4)};
    }

    bool readMore()
    {
        std::array<char, 4096> buffer;
        const int count = BIO_read(m_stream, buffer.data(), buffer.size());
        if (count > 0)
            m_received.append(buffer.data(), count);
        return count > 0;
    }

    void write(std::string_view bytes)
    {
        // A write may take only part of the bytes, so the rest is tried again. When the client has
        // hung up, the loop ends quietly.
        for (std::size_t count = 0; !bytes.empty() && BIO_write_ex(m_stream, bytes.data(), bytes.size(), &count);)
            bytes.remove_prefix(count);
    }

private:
    BIO* m_stream;
    std::string m_received;
};

std::string response(int status, const std::string& body)
{
    return engine::format("HTTP/1.1 {0} Test\r\nContent-Length: {1}\r\nConnection: close\r\n\r\n{2}", status,
                          body.size(), body);
}

} // namespace

struct TestServer::State {
    void acceptClients()
    {
        // Ends when accept4 fails, which the destructor brings about. Only this thread adds to
        // `clients`, and the destructor reads them after joining it, so they need no lock.
        for (int client = 0; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            clients.emplace_back(client, std::thread(&State::serve, this, client));
    }

    void serve(int client)
    {
        // The connection works on a copy of the socket; the original stays open for the destructor to shut down.
        Connection connection(dup(client), tls.get());
        if (const auto request = connection.readRequest()) {
            // Without bytes the client gets no answer: the connection is held open until the
            // client leaves or the server is destroyed.
            if (const auto bytes = answer(*request))
                connection.write(*bytes);
            else
                while (connection.readMore()) {
                }
        }
        shutdown(client, SHUT_RDWR);
    }

    std::optional<std::string> answer(const Request& request)
    {
        const std::lock_guard guard(mutex);
        requests.push_back(request);
        // The full target comes first, then the one without its query: "/a?b=1" also finds a reply
        // stored for "/a".
        for (const std::string& target : {request.target, request.target.substr(0, request.target.find('?'))}) {
            if (const auto found = replies.find(target); found != replies.end())
                return found->second;
        }
        return response(404, "");
    }

    TempFolder folder;
    TlsContext tls{nullptr, SSL_CTX_free};
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    std::thread acceptor;
    std::vector<std::pair<int, std::thread>> clients;

    // Guards the two members below, which the test may use while clients are being served.
    std::mutex mutex;
    // A target with an empty optional is met with silence, an absent one with a 404.
    std::map<std::string, std::optional<std::string>> replies;
    std::vector<Request> requests;
};

TestServer::TestServer(Scheme scheme) : m_state(std::make_unique<State>())
{
    std::signal(SIGPIPE, SIG_IGN); // Clients hang up on oversized answers.
    setenv("no_proxy", "127.0.0.1", 1);
    if (scheme == Scheme::Https)
        m_state->tls = makeSelfSignedContext(certificateFile());

    // The port stays 0, so the system picks a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = m_state->listener;
    if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("The test server cannot listen on loopback");
    m_state->port = ntohs(address.sin_port);
    // Started last, because the client threads read the TLS context without a lock.
    m_state->acceptor = std::thread(&State::acceptClients, m_state.get());
}

TestServer::~TestServer()
{
    // Wakes the acceptor from accept4. The listener is closed only after the join, so its number
    // cannot be reused while that thread still works with it.
    shutdown(m_state->listener, SHUT_RDWR);
    m_state->acceptor.join();
    close(m_state->listener);
    for (auto& [client, thread] : m_state->clients) {
        // Ends a read that is still waiting; otherwise the join would hang on a silent connection.
        shutdown(client, SHUT_RDWR);
        thread.join();
        close(client);
    }
}

void TestServer::reply(const std::string& target, const std::string& body, int status)
{
    replyRaw(target, response(status, body));
}

void TestServer::replyRaw(const std::string& target, const std::string& bytes)
{
    const std::lock_guard guard(m_state->mutex);
    m_state->replies[target] = bytes;
}

void TestServer::staySilent(const std::string& target)
{
    const std::lock_guard guard(m_state->mutex);
    m_state->replies[target] = std::nullopt;
}

std::string TestServer::url(const std::string& target) const
{
    return engine::format("{0}://127.0.0.1:{1}{2}", m_state->tls ? "https" : "http", m_state->port, target);
}

std::vector<TestServer::Request> TestServer::requests() const
{
    // The caller gets a copy, since client threads may go on adding requests.
    const std::lock_guard guard(m_state->mutex);
    return m_state->requests;
}

std::string TestServer::certificateFile() const
{
    return m_state->folder.path() / "certificate.pem";
}

} // namespace test
