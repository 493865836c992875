/*
 * Runs the HTTP client against a TestServer with prepared answers. fetch gives the finished
 * response, while HttpTransfer is driven by calling poll until it returns true; the server's
 * record of requests shows what was really sent. The failure cases expect a response that is not
 * ok rather than an exception.
 */
#include "engine/system/Http.h"

#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using test::TestServer;

TEST(Http, GetsAndPosts)
{
    TestServer server;
    // The length is given because a plain literal would end at the zero byte.
    const std::string bytes("a\0b", 3);
    server.reply("/data", bytes);
    server.replyRaw("/moved", "HTTP/1.1 302 Found\r\nLocation: /data\r\nContent-Length: 0\r\n\r\n");

    EXPECT_EQ(fetch({.url = server.url("/moved")}).body, bytes);

    // A body turns the request into a POST, and é is escaped as its two UTF-8 bytes.
    HttpTransfer transfer({.url = server.url("/data?q=" + escapeUrl("a b&é")), .body = bytes});
    while (!transfer.poll()) {
    }
    EXPECT_TRUE(transfer.response().ok());
    EXPECT_EQ(transfer.progress(), 1);
    const TestServer::Request post = server.requests().back();
    EXPECT_EQ(post.method + " " + post.target, "POST /data?q=a%20b%26%C3%A9");
    EXPECT_EQ(post.body, bytes);
    EXPECT_THAT(post.headers, testing::HasSubstr("Content-Type: application/json"));
}

TEST(Http, EveryBadAnswerIsAnError)
{
    TestServer server;
    server.reply("/oversized", std::string(2000, 'x'));
    server.replyRaw("/garbage", "hello");
    server.replyRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nshort");
    server.replyRaw("/file", "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n");
    for (const char* target : {"/missing", "/oversized", "/garbage", "/cut", "/file"}) {
        const HttpResponse response = fetch({.url = server.url(target), .maxBytes = 1000});
        EXPECT_FALSE(response.ok()) << target;
        // /cut delivers 5 of the 99 bytes it promised; that part is not handed on either.
        EXPECT_EQ(response.body, "") << target;
    }
    EXPECT_FALSE(fetch({.url = "file:///etc/passwd"}).ok());

    server.staySilent("/silent");
    EXPECT_TRUE(fetch({.url = server.url("/silent"), .timeoutSeconds = 0.05}).timedOut);
}

TEST(Http, ChecksCertificates)
{
    TestServer server(TestServer::Scheme::Https);
    server.reply("/", "secret");
    EXPECT_FALSE(fetch({.url = server.url()}).ok());
    // The client gives up before it sends a request, since this certificate is not trusted by
    // default.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(fetch({.url = server.url(), .trustedCertificates = server.certificateFile()}).body, "secret");
}

} // namespace
} // namespace engine
