/*
 * Runs the HTTP client and NetConnection against a real server on the loopback address. SetUp
 * registers one POST route for each behaviour and lets the server listen on a thread of its own,
 * while the test's thread pumps the client. Outcomes arrive through callbacks, so call() pumps
 * until its own has run. The /stalled handler waits until TearDown releases it.
 */
#include "engine/remoting/CurlHttpClient.h"
#include "engine/remoting/NetConnection.h"
#include "support/TraceLog.h"

#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace tamblewick {
namespace {

using Kind = RemotingOutcome::Kind;

class Connection : public testing::Test {
protected:
    void SetUp() override {
        serve("/echo", [](const httplib::Request& request, httplib::Response& response) {
            const auto call = decodeCall(request.body).value();
            // The remote port lets a test tell whether two calls shared a connection.
            response.body = encodeAnswer(Record{{"argument", call.argument},
                                                {"type", request.get_header_value("Content-Type")},
                                                {"port", request.remote_port}});
        });
        serve("/fault", [](auto&, auto& response) { response.body = encodeFault("no"); });
        serve("/page", [](auto&, auto& response) { response.body = "<html/>"; });
        // 307 keeps the method and body, so a client that followed it would get a proper answer
        // from /echo.
        serve("/moved", [](auto&, auto& response) { response.set_redirect("/echo", 307); });
        serve("/huge", [](auto&, auto& response) { response.body.resize(MAX_PACKET_SIZE + 1); });
        // A shared future, because a std::function must be copyable and several requests may wait.
        serve("/stalled", [released = release_.get_future().share()](auto&, auto&) { released.wait(); });
        // The body is a proper answer, so only the status can make the call fail.
        serve("/error", [](auto&, auto& response) {
            response.status = 500;
            response.body = encodeAnswer(1);
        });
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    void TearDown() override {
        // Has to come before stop and join, or a handler still waiting in /stalled would keep the
        // server thread from ending.
        release_.set_value();
        server_.stop();
        thread_.join();
    }

    static void pumpUntil(HttpClient& http, const bool& done) {
        while (!done) {
            http.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static RemotingOutcome call(HttpClient& http, const std::string& url, Value argument = {}) {
        RemotingOutcome result;
        bool done = false;
        // The connection object is gone after this statement while the call goes on. The callback
        // writes to locals, so the function must not return before done is set.
        NetConnection(http, url).call("A.b", std::move(argument), [&](RemotingOutcome outcome) {
            result = std::move(outcome);
            done = true;
        });
        EXPECT_FALSE(done);
        pumpUntil(http, done);
        return result;
    }

    std::string base;
    CurlHttpClient http;

private:
    void serve(const char* path, httplib::Server::Handler handler) { server_.Post(path, std::move(handler)); }

    TraceLog traces_;
    httplib::Server server_;
    std::thread thread_;
    std::promise<void> release_;
};

TEST_F(Connection, PostsEachCallOnAConnectionOfItsOwnAndPastAnyProxy) {
    setenv("http_proxy", "http://127.0.0.1:1", true);
    // The explicit length keeps the zero byte, where a plain literal would end the text.
    const Value argument = std::string("a\0b", 3) + std::string(100'000, 'c');
    const auto first = call(http, base + "/echo", argument);
    EXPECT_EQ(first.kind, Kind::Answer);
    EXPECT_TRUE(first.value["argument"] == argument);
    EXPECT_EQ(first.value["type"].toText(), "application/x-amf");
    EXPECT_NE(call(http, base + "/echo").value["port"].toInt(), first.value["port"].toInt());
    unsetenv("http_proxy");
}

TEST_F(Connection, TellsAFaultFromAFailure) {
    EXPECT_EQ(call(http, base + "/fault").kind, Kind::Fault);
    for (const auto& url : {base + "/page", base + "/moved", base + "/error", std::string("http://127.0.0.1:1/"),
                            std::string("file:///dev/null"), std::string("not a url")})
        EXPECT_EQ(call(http, url).kind, Kind::Failed) << url;

    // The handler stays blocked until TearDown, so this failure can come only from the client's
    // own limit.
    CurlHttpClient impatient(20);
    EXPECT_EQ(call(impatient, base + "/stalled").kind, Kind::Failed);
}

TEST_F(Connection, SendsNothingToAServerWhoseCertificateNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the key signs its own certificate. The dates cover
    // the present, so expiry is not the reason for a refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    impostor.Post("/", [](auto&, auto& response) { response.body = encodeAnswer(1); });
    const int port = impostor.bind_to_any_port("127.0.0.1");
    // Declared after the server, so it joins before the server is destroyed; stop() has to come
    // first, or the join would not return.
    const std::jthread serving([&] { impostor.listen_after_bind(); });
    while (!impostor.is_running())
        std::this_thread::yield();

    EXPECT_EQ(call(http, "https://127.0.0.1:" + std::to_string(port) + "/").kind, Kind::Failed);
    impostor.stop();
}

TEST_F(Connection, DropsAnOversizedResponseAndGoesOnBesideAStalledOne) {
    // Must stay unanswered: nothing pumps the client once TearDown releases the handler.
    http.post(base + "/stalled", "", [](auto) { ADD_FAILURE(); });
    bool done = false;
    http.post(base + "/huge", "", [&](const auto& huge) {
        EXPECT_FALSE(huge.has_value());
        // Posted from inside a callback, so the client must take a new request while pump() is
        // still running.
        http.post(base + "/page", "", [&](const auto& page) {
            EXPECT_EQ(page, "<html/>");
            done = true;
        });
    });
    pumpUntil(http, done);
}

} // namespace
} // namespace tamblewick
