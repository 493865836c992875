/*
 * Sends the same deposit request to a real HTTP server and to a virtual one that keeps its records
 * locally. ServerTest registers a server under id 1 and collects the answers in m_responses;
 * deposit runs frames until one arrives. Bank posts to a local TestServer over each transport, so
 * bodies, encryption and failures can be checked. PiggyBank passes requests to Teller, which
 * changes a Purse record, and storedGold reads what was really written, not what is in memory.
 */
#include "engine/system/Http.h"
#include "klib/core/data/AES.h"
#include "klib/core/server/RealServer.h"
#include "klib/core/server/ServerManager.h"
#include "klib/core/server/VirtualServer.h"
#include "tests/klib/KLibTest.h"
#include "tests/support/TestServer.h"

#include <thread>

using namespace KLib;
using test::TestServer;

namespace {

class Servers : public ServerManager<Servers> {};

template <class Base>
struct WithGold : Base {
    void describe(Fields& fields) override
    {
        // The base fields come first, which puts "pid" ahead of "gold" in the JSON that a test
        // compares as text.
        Base::describe(fields);
        fields("gold", gold);
    }

    int gold = 0;
};

using Deposit = WithGold<C2S>;
using Balance = WithGold<S2C>;
constexpr int DepositId = 7;

class ServerTest : public KLibTest {
protected:
    void send(int gold, int pid = DepositId)
    {
        const auto request = std::make_shared<Deposit>();
        request->pid = pid;
        request->gold = gold;
        Servers::instance().request(1, request, [this](auto response) { m_responses.push_back(response); });
    }

    std::shared_ptr<S2C> deposit(int gold)
    {
        m_responses.clear();
        send(gold);
        // A real answer needs real time, hence the sleep. 20,000 rounds of at least a millisecond
        // outlast Bank's timeout of 15 seconds, so a timeout arrives as an answer before the loop
        // gives up.
        for (int frame = 0; m_responses.empty() && frame < 20'000; ++frame) {
            runFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Throws if no answer came, which fails the test without reading an empty list.
        return m_responses.at(0);
    }

    template <class S>
    S& create()
    {
        Servers::instance().createServer<S>(1, Server::Crypt{Iv, Key});
        return *Servers::instance().getServer<S>(1);
    }

    std::vector<std::shared_ptr<S2C>> m_responses;
};

struct Bank : RealServer {
    // Answers to this id are parsed as Balance, so a test can cast them and read their gold.
    Bank() { addProtocolParser<Balance>(DepositId); }

    std::string getUrl() const override { return url; }
    HttpRequest createRequest(std::string body) const override
    {
        HttpRequest request = RealServer::createRequest(std::move(body));
        // Read for each request, so a test can change certificate or timeout between two deposits.
        request.trustedCertificates = certificate;
        request.timeoutSeconds = timeout;
        return request;
    }

    using RealServer::m_isCrypt, RealServer::m_isHttps, RealServer::m_isHttpsAsync;
    std::string url, certificate;
    double timeout = 15;
};

struct Transport {
    bool isHttps, isAsync;
};

class RealServerTest : public ServerTest, public testing::WithParamInterface<Transport> {
protected:
    RealServerTest()
    {
        m_bank.m_isHttps = GetParam().isHttps;
        m_bank.m_isHttpsAsync = GetParam().isAsync;
        m_bank.url = m_remote.url("/bank");
        if (GetParam().isHttps)
            m_bank.certificate = m_remote.certificateFile();
    }

    // Declared ahead of m_bank and so constructed first; the constructor body then takes address
    // and certificate from it.
    TestServer m_remote{GetParam().isHttps ? TestServer::Scheme::Https : TestServer::Scheme::Http};
    Bank& m_bank = create<Bank>();
};

INSTANTIATE_TEST_SUITE_P(, RealServerTest,
                         testing::Values(Transport{false, true}, Transport{true, true}, Transport{true, false}),
                         [](const auto& test) {
                             return !test.param.isHttps ? "Http" : test.param.isAsync ? "Https" : "BlockingHttps";
                         });

TEST_P(RealServerTest, PostsJsonAndParsesTheAnswerPlainOrEncrypted)
{
    const std::string question = R"({"pid":7,"gold":5})";
    m_remote.reply("/bank", R"({"gold": 12, "news": "ignored"})");
    // A field that Balance does not know is ignored. The cast to a reference throws if the answer
    // was of another type.
    EXPECT_EQ(dynamic_cast<Balance&>(*deposit(5)).gold, 12);
    EXPECT_EQ(m_remote.requests().back().body, question);
    EXPECT_THAT(m_remote.requests().back().headers, testing::HasSubstr("application/json"));

    m_bank.m_isCrypt = true;
    EXPECT_EQ(deposit(5)->error, -1) << "a plain answer cannot be decrypted";
    m_remote.reply("/bank", AES::Encode(R"({"gold": 17})", Iv, Key));
    EXPECT_EQ(dynamic_cast<Balance&>(*deposit(5)).gold, 17);
    // An encrypted question travels inside a "data" field, whereas the answer above is the bare
    // encrypted text.
    EXPECT_EQ(m_remote.requests().back().body, R"({"data":")" + AES::Encode(question, Iv, Key) + R"("})");
}

TEST_P(RealServerTest, EveryKindOfBadAnswerIsAFailure)
{
    // The first pair fixes the element type for the braced ones. The last four come with status
    // 200, so the body alone must make them fail.
    for (const auto& [body, status] :
         {std::pair("{}", 404), {"{}", 500}, {"", 200}, {"<html>", 200}, {"null", 200}, {R"({"gold": "x"})", 200}}) {
        m_remote.reply("/bank", body, status);
        EXPECT_EQ(deposit(1)->error, -1) << body << ' ' << status;
    }
    EXPECT_EQ(logged("post error : statusCode NotFound"), GetParam().isHttps);

    if (GetParam().isHttps) {
        m_remote.reply("/bank", "{}");
        // Without the certificate the same "{}" fails that succeeds once it is put back, so the
        // failure comes from the connection and not from the body.
        const std::string certificate = std::exchange(m_bank.certificate, "");
        EXPECT_EQ(deposit(1)->error, -1) << "an untrusted certificate";
        m_bank.certificate = certificate;
        EXPECT_TRUE(deposit(1)->isSuccess());
    }

    m_remote.staySilent("/bank");
    // Shortened so that the silent server costs a fraction of a second.
    m_bank.timeout = 0.2;
    EXPECT_EQ(deposit(1)->error, -1) << "silence";
}

enum class eRecord { Purse };

std::string_view nameOf(eRecord)
{
    return "Purse";
}

struct Purse : WithGold<IVirtualDB> {
    std::string getName() const override { return "Purse"; }
    void initialize() override { gold = 100; }
    // The large amount makes each call visible in the stored sum.
    void updateLazy() override { gold += 1000; }
};

/// Marks the purse before it knows whether the request is good.
struct Teller : Protocol {
    explicit Teller(VirtualServer& server) : server(server) {}

    std::shared_ptr<S2C> process(const C2S& c2s) override
    {
        const int gold = static_cast<const Deposit&>(c2s).gold;
        const auto purse = server.getDB<Purse>("Purse");
        // The record is changed and marked before the outcome is known, so the server has to undo
        // this when the request throws or returns an error.
        purse->gold += gold;
        server.addUpdateDB(purse);
        if (gold == 13)
            throw std::runtime_error("unlucky");
        // Negative gold gives error 3, anything else 0, which means success.
        return S2C::createError(gold < 0 ? 3 : 0);
    }

    VirtualServer& server;
};

struct PiggyBank : VirtualServer {
    void createDBs() override { createDB<Purse>("Purse"); }
    void addProtocols() override { addProtocol(DepositId, std::make_unique<Teller>(*this)); }
    // Parses the stored text anew, so changes that exist only in memory do not show.
    int storedGold() const { return fromJson<Purse>(readStore("Purse")).gold; }
};

TEST_F(ServerTest, HandsOverOneRequestAFrameAndStoresOnlySuccesses)
{
    PiggyBank& bank = create<PiggyBank>();
    // A request with id 0 is refused with an error and gets no response, so it does not count
    // among the two below.
    send(1, 0);
    EXPECT_TRUE(takeError("Invalid packet, protocol is zero"));
    for (const int gold : {-5, 13, 2})
        send(gold);
    // One request is handled per frame: -5 and 13 are answered, and 2 is still waiting.
    runFrames(2);
    ASSERT_EQ(m_responses.size(), 2u);
    EXPECT_EQ(m_responses[0]->error, 3);
    EXPECT_FALSE(m_responses[1]->isSuccess());
    EXPECT_TRUE(takeError("unlucky") && takeError("Protocol error"));
    EXPECT_EQ(bank.storedGold(), 100);
    runFrames();

    restart();
    // 100 + 2 = 102 after a restart. Had the failed deposits stayed in memory, the success would
    // have stored 100 - 5 + 13 + 2 = 110.
    EXPECT_EQ(create<PiggyBank>().storedGold(), 102);
}

TEST_F(ServerTest, LazyRecordsAreWrittenAtTheEndAndNeverAgain)
{
    PiggyBank& bank = create<PiggyBank>();
    Servers::instance().setLazyDb(1, true, false);
    deposit(1);
    deposit(2);
    // In lazy mode the deposits change the record in memory, and the store keeps the initial 100.
    EXPECT_EQ(bank.storedGold(), 100);
    Servers::instance().setLazyDb(1, false, true);
    // Leaving lazy mode calls updateLazy and writes the record: 100 + 1 + 2 + 1000 = 1103.
    EXPECT_EQ(bank.storedGold(), 1103);
    deposit(4);
    // Only the 4 is added. A second updateLazy would have given 2107.
    EXPECT_EQ(bank.storedGold(), 1107);
}

TEST_F(ServerTest, AnExportRestoresTheRecordsOnlyWithItsKey)
{
    PiggyBank& bank = create<PiggyBank>();
    const std::string exported = bank.getAllDbData(std::vector{eRecord::Purse}, Iv, Key);
    deposit(1);
    // Uses the wrong key, so nothing is replaced and the deposit made after the export survives.
    bank.setAllDbData(exported, Iv, Iv);
    EXPECT_EQ(bank.storedGold(), 101);
    // The record is removed first, so the import has to bring it back and not merely overwrite it.
    bank.deleteDB("Purse");
    bank.setAllDbData(exported, Iv, Key);
    EXPECT_EQ(bank.storedGold(), 100);
}

} // namespace
