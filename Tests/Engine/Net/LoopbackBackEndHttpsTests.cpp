/*
 * Tests the loopback HTTPS server that other tests use as a back end, by talking to it over real
 * TLS connections. Fetch makes one blocking curl request and hands back the transport result,
 * status, headers and body; RawExchange sends bytes that no proper client would send. Each test
 * sets up routes, files, signatures or faults on its own server, makes requests, then compares the
 * replies with what the server recorded. Because Fetch blocks, the tests with held replies run it
 * on threads of their own.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <nlohmann/json.hpp>
#include <thread>

#include "Engine/Net/SigV4Signer.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
using Tests::HeaderList;
using Tests::LoopbackBackEnd;
using Tests::LoopbackFault;

// A blocking client for the back end's own tests; the platform's client is tested elsewhere.
struct Fetched {
    // Tells whether the transfer itself worked. An HTTP error such as 404 still gives CURLE_OK, so
    // tests check status separately.
    CURLcode code = CURLE_OK;
    // Stays 0 when no response arrived, as with a dropped connection.
    long status = 0;
    std::string body;
    HeaderList headers;
    std::string error;
};

// curl may call this several times for one body, so it appends. Returning anything but the full
// byte count would make curl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// curl passes one header line per call, including the status line and the closing blank line.
// Those hold no colon here and are skipped, but their size must still be returned.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* out) {
    std::string line(data, size * count);
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ')) value.erase(0, 1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
        // The name keeps its spelling and repeated headers stay separate entries; only the spaces
        // before the value and the line ending are cut.
        static_cast<HeaderList*>(out)->emplace_back(line.substr(0, colon), value);
    }
    return size * count;
}

// Makes one request on a curl handle of its own, so several threads can call it side by side. By
// default it trusts the test authority; passing another caFile changes whom it believes.
Fetched Fetch(const std::string& url, const std::string& method = "GET", const HeaderList& headers = {},
              const std::string& body = "",
              const std::string& caFile = Tests::TestCertificates::Trusted().caFile) {
    Fetched out;
    CURL* curl = curl_easy_init();
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    // Changes only the method word. Whether a body is sent is decided by the POSTFIELDS options
    // below.
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    // Keeps curl from using signals for its timeouts, which matters because some tests call this
    // from several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A bound so that a broken back end fails the test instead of hanging it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 20000L);
    // curl writes into this buffer during the transfer, so it has to outlive the handle; it starts
    // zeroed and reads as empty if nothing goes wrong.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &out.headers);
    // POST and PUT take this branch even with an empty body, so that they go out as requests with
    // a body of length zero.
    if (!body.empty() || method == "POST" || method == "PUT") {
        // curl keeps the pointer and does not copy the data, which is fine as body lives until the
        // call returns. The explicit size lets bodies contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_slist* list = nullptr;
    // curl copies each string into the list, so the temporary may die at once. Appending keeps the
    // caller's header order, which a later test relies on.
    for (auto& [n, v] : headers) list = curl_slist_append(list, (n + ": " + v).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    out.code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    out.error = error;
    // The handle only refers to the list, so it may be freed only after the transfer is done.
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return out;
}

// Parses without exceptions and returns a readable text when there is no message, so a failing
// check prints the body it got.
std::string MessageOf(const std::string& body) {
    auto doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.contains("message")) return "<no JSON message in: " + body + ">";
    return doc["message"];
}

TEST(LoopbackBackEnd, AnswersTheMostSpecificRouteAndRecordsRequestsInOrder) {
    LoopbackBackEnd backEnd;
    // The routes are added from general to specific, and the cases below show that the longest
    // match wins. A later route with the same method and path replaces the earlier one.
    backEnd.RouteJson("GET", "/v1/*", 200, R"({"route":"prefix"})");
    backEnd.RouteJson("GET", "/v1/games/*", 200, R"({"route":"longer prefix"})");
    backEnd.RouteJson("GET", "/v1/games/config", 200, R"({"route":"exact"})");
    backEnd.RouteJson("*", "/any", 201, R"({"route":"any method"})");
    backEnd.RouteJson("GET", "/replaced", 200, R"({"route":"old"})");
    backEnd.RouteJson("GET", "/replaced", 200, R"({"route":"new"})");
    // Gives back the query and body it was handed, with an unusual status, so the test can see
    // that all three pass through unchanged.
    backEnd.Route("POST", "/echo", [](const Tests::LoopbackRequest& r) {
        return Tests::LoopbackReply{207, {{"X-Echo-Query", r.query}, {"Content-Type", "text/plain"}}, r.body};
    });

    struct Case {
        const char* method;
        // Written without a leading slash, since BaseUrl already ends in one.
        const char* target;
        long status;
        const char* route;
    };
    const Case cases[] = {
        {"GET", "v1/other", 200, "prefix"},       {"GET", "v1/games/list?x=1", 200, "longer prefix"},
        {"GET", "v1/games/config", 200, "exact"}, {"DELETE", "any", 201, "any method"},
        {"GET", "replaced", 200, "new"},
    };
    for (auto& c : cases) {
        auto r = Fetch(backEnd.BaseUrl() + c.target, c.method);
        ASSERT_EQ(r.code, CURLE_OK) << r.error;
        EXPECT_EQ(r.status, c.status) << c.target;
        EXPECT_EQ(nlohmann::json::parse(r.body)["route"], c.route) << c.target;
        EXPECT_EQ(Tests::FindHeader(r.headers, "content-type"), "application/json");
    }

    auto missing = Fetch(backEnd.BaseUrl() + "v2/nothing", "GET");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(MessageOf(missing.body), "no route for GET /v2/nothing");
    // The path exists for GET only; another method gets 404, the same as an unknown path.
    auto wrongMethod = Fetch(backEnd.BaseUrl() + "v1/games/config", "PUT");
    EXPECT_EQ(wrongMethod.status, 404);

    // Past curl's threshold for "Expect: 100-continue", which the server answers at once.
    const std::string big(5000, 'x');
    auto echo =
        Fetch(backEnd.BaseUrl() + "echo?b=2&a=1", "POST", {{"X-First", "1"}, {"x-second", "two"}}, big);
    EXPECT_EQ(echo.status, 207);
    EXPECT_EQ(echo.body, big);
    EXPECT_EQ(Tests::FindHeader(echo.headers, "x-echo-query"), "b=2&a=1");

    auto requests = backEnd.Requests();
    // Five cases plus the missing path, the wrong method and the echo make eight: requests without
    // a route are recorded too.
    ASSERT_EQ(requests.size(), std::size(cases) + 3);
    // The second case of the table. The target is kept whole and also split at the "?", which
    // belongs to neither part.
    EXPECT_EQ(requests[1].target, "/v1/games/list?x=1");
    EXPECT_EQ(requests[1].path, "/v1/games/list");
    EXPECT_EQ(requests[1].query, "x=1");
    const auto& last = requests.back();
    EXPECT_EQ(last.method, "POST");
    EXPECT_EQ(last.body, big);
    // The caller's headers keep their order and spelling.
    std::vector<std::string> names;
    for (auto& [n, v] : last.headers)
        if (n == "X-First" || n == "x-second") names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"X-First", "x-second"}));
    // The lookup ignores case, as curl sends the name as "Host". The port is part of the value
    // because it is not the default one.
    EXPECT_EQ(last.Header("host"), "127.0.0.1:" + std::to_string(backEnd.HttpsPort()));
}

TEST(LoopbackBackEnd, ServesContentFilesByteForByte) {
    LoopbackBackEnd backEnd;
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end: 8 signature bytes, 4 length bytes and 4 letters make 16.
    const std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    backEnd.ServeFile("/cdn/icons/coin.png", bytes, "image/png");
    auto r = Fetch(backEnd.BaseUrl() + "cdn/icons/coin.png");
    ASSERT_EQ(r.code, CURLE_OK) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, bytes);
    EXPECT_EQ(Tests::FindHeader(r.headers, "Content-Type"), "image/png");
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "cdn/icons/other.png").status, 404);
}

TEST(LoopbackBackEnd, RefusesRequestsWithoutAValidSignature) {
    LoopbackBackEnd backEnd;
    const Tests::LoopbackCredentials credentials{"ASIAEXAMPLE", "secret", "token/+=", "eu-west-1",
                                                 "execute-api"};
    // Covers every path under the prefix, whether its route is added before or after.
    backEnd.ExpectSignature("/v1/*", credentials);
    backEnd.RouteJson("POST", "/v1/score", 200, R"({"ok":true})");
    backEnd.ServeFile("/v1/files/banner.txt", "banner", "text/plain");

    // The host is part of what gets signed, so it must equal the Host header that curl will send,
    // port included.
    const std::string host = "127.0.0.1:" + std::to_string(backEnd.HttpsPort());
    // A fixed time keeps the signatures repeatable; the accepted request below shows that the back
    // end does not refuse a stamp for its age.
    const std::string amzDate = "20260101T000000Z";
    // Signs `signedBody` with these keys and token, then sends `sentBody`.
    auto send = [&](const std::string& signedBody, const std::string& sentBody, const std::string& secret,
                    const std::string& token, bool withAuthorization) {
        Engine::SigV4Request request{"execute-api", "eu-west-1", "POST",     host, "/v1/score",
                                     "b=2&a=1",     {},          signedBody, ""};
        // The hash is taken from the signed body, not the sent one. That makes a changed body
        // detectable while the signature over the headers stays correct.
        request.headers = {{"X-Amz-Content-SHA256", Engine::SigV4Signer::HexSha256(signedBody)},
                           {"Content-Type", "application/json"},
                           {"X-Amz-Security-Token", token}};
        auto signature = Engine::SigV4Signer::Sign(request, {"ASIAEXAMPLE", secret}, amzDate);
        HeaderList headers = request.headers;
        // Added after signing because Sign receives the time on its own; the same value must be
        // sent, or the signature would not match.
        headers.emplace_back("X-Amz-Date", amzDate);
        if (withAuthorization) headers.emplace_back("Authorization", signature.authorization);
        return Fetch(backEnd.BaseUrl() + "v1/score?b=2&a=1", "POST", headers, sentBody);
    };

    // The control case: with everything right the request passes, so each refusal below comes from
    // the one thing that was changed.
    auto good = send(R"({"score":1})", R"({"score":1})", "secret", "token/+=", true);
    ASSERT_EQ(good.code, CURLE_OK) << good.error;
    EXPECT_EQ(good.status, 200) << good.body;

    struct Case {
        const char* what;
        Fetched reply;
        const char* message;
    };
    // All four requests are sent while this table is being built. Each breaks one point: for
    // "wrong token" the request is properly signed with that token, so only the comparison with
    // the expected one can refuse it; for "wrong secret" only the signature differs.
    const Case cases[] = {
        {"missing", send("{}", "{}", "secret", "token/+=", false), "missing Authorization"},
        {"changed body", send(R"({"score":1})", R"({"score":9})", "secret", "token/+=", true),
         "body does not match"},
        {"wrong token", send("{}", "{}", "secret", "stolen", true), "wrong security token"},
        {"wrong secret", send("{}", "{}", "guess", "token/+=", true), "signature does not match"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.reply.status, 403) << c.what;
        // Looks for a part of the message only, so the server may add details around it.
        EXPECT_NE(MessageOf(c.reply.body).find(c.message), std::string::npos)
            << c.what << ": " << c.reply.body;
    }
    // Content files need no signature even under a signed prefix.
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "v1/files/banner.txt").body, "banner");
}

TEST(LoopbackBackEnd, InjectsScriptedFaults) {
    LoopbackBackEnd backEnd;
    backEnd.RouteJson("GET", "/data", 200, R"({"items":[1,2,3,4,5,6,7,8]})");
    // The same text as the route's reply, from which the shortened bodies are worked out: 27
    // characters, of which half, rounded down, is 13 and gives {"items":[1,2 as the expected body.
    const std::string full = R"({"items":[1,2,3,4,5,6,7,8]})";

    struct Case {
        const char* what;
        LoopbackFault fault;
        // What curl reports. "Truncated" and "cut short" deliver the same half body, but the first
        // is a complete response with CURLE_OK, while the second ends before the announced length
        // and gives CURLE_PARTIAL_FILE.
        CURLcode code;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"status 500", LoopbackFault::Status(500), CURLE_OK, 500, R"({"message":"injected failure 500"})"},
        {"status 599", LoopbackFault::Status(599), CURLE_OK, 599, R"({"message":"injected failure 599"})"},
        {"malformed", LoopbackFault::Malformed(), CURLE_OK, 200, "<html>this is not json"},
        {"truncated", LoopbackFault::Truncated(), CURLE_OK, 200, full.substr(0, full.size() / 2)},
        {"slow", LoopbackFault::Delay(20), CURLE_OK, 200, full},
        {"dropped", LoopbackFault::Drop(), CURLE_GOT_NOTHING, 0, ""},
        {"cut short", LoopbackFault::CutShort(), CURLE_PARTIAL_FILE, 200, full.substr(0, full.size() / 2)},
    };
    for (auto& c : cases) {
        // The count of 1 uses the fault up with the next request, so the cases cannot disturb one
        // another.
        backEnd.Fault(c.fault, "/data", 1);
        auto r = Fetch(backEnd.BaseUrl() + "data");
        // A reset can reach curl as "nothing received" or as a receive error.
        if (c.code == CURLE_GOT_NOTHING)
            EXPECT_TRUE(r.code == CURLE_GOT_NOTHING || r.code == CURLE_RECV_ERROR)
                << c.what << ": " << r.error;
        else
            EXPECT_EQ(r.code, c.code) << c.what << ": " << r.error;
        // A response cut short still has its status of 200, because the header arrived before the
        // break; a dropped one has 0.
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.body, c.body) << c.what;
        // The fault was for one request only; the server goes on answering normally.
        EXPECT_EQ(Fetch(backEnd.BaseUrl() + "data").body, full) << "after " << c.what;
    }

    // The next N requests, on one path only; other paths are untouched.
    backEnd.RouteJson("GET", "/other", 200, "{}");
    backEnd.Fault(LoopbackFault::Status(503), "/data", 2);
    // Must not use up one of the two faults, which is why both of the following requests still
    // fail.
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "other").status, 200);
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "data").status, 503);
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "data").status, 503);
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "data").status, 200);

    // A fault for every request lasts until cleared.
    backEnd.Fault(LoopbackFault::Status(500), "*", -1);
    // The star matches every path and -1 sets no limit, so faults continue until ClearFaults.
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "data").status, 500);
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "other").status, 500);
    backEnd.ClearFaults();
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "other").status, 200);
}

TEST(LoopbackBackEnd, HoldsRepliesUntilReleased) {
    LoopbackBackEnd backEnd;
    backEnd.RouteJson("GET", "/slow", 200, R"({"late":true})");
    backEnd.Fault(LoopbackFault::Hold(), "/slow", 2);
    // Declared before the threads that write them, and read only after both joins, so no lock is
    // needed.
    Fetched first, second;
    std::thread a([&] { first = Fetch(backEnd.BaseUrl() + "slow"); });
    std::thread b([&] { second = Fetch(backEnd.BaseUrl() + "slow"); });
    // Waits until both requests have reached the server; without it Release could come before
    // there is anything to hold.
    ASSERT_TRUE(backEnd.WaitForHeld(2, 10s));
    EXPECT_EQ(backEnd.HeldCount(), 2u);
    // A request is recorded when it arrives, not when it is answered.
    EXPECT_EQ(backEnd.RequestCount(), 2u);
    // One call lets go of every held reply.
    backEnd.Release();
    a.join();
    b.join();
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(second.body, R"({"late":true})");
    EXPECT_EQ(backEnd.HeldCount(), 0u);
}

// Writes raw bytes over TLS and returns what the server sent until it closed.
std::string RawExchange(std::uint16_t port, const std::string& bytes) {
    namespace asio = boost::asio;
    // Drives the TLS stream with blocking calls only, so the io_context never has to be run.
    asio::io_context io;
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.load_verify_file(Tests::TestCertificates::Trusted().caFile);
    // Checks the server's certificate against the test authority loaded above; a failed handshake
    // throws.
    tls.set_verify_mode(asio::ssl::verify_peer);
    asio::ssl::stream<asio::ip::tcp::socket> stream(io, tls);
    // The TCP connection belongs to the layer beneath the TLS stream and has to stand before the
    // handshake.
    stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    stream.handshake(asio::ssl::stream_base::client);
    asio::write(stream, asio::buffer(bytes));
    std::string out;
    boost::system::error_code ec;
    char buf[4096];
    // Ends on any error, the usual one being the server's close. There is no time limit, so this
    // suits only requests after which the server closes the connection.
    while (!ec) {
        std::size_t n = stream.read_some(asio::buffer(buf), ec);
        out.append(buf, n);
    }
    return out;
}

TEST(LoopbackBackEnd, AnswersMalformedRequestsWith400AndGoesOn) {
    LoopbackBackEnd backEnd;
    backEnd.RouteJson("GET", "/ok", 200, "{}");
    // The text ends with an empty line, so the server sees a finished header block and has no
    // reason to wait for more.
    const std::string reply = RawExchange(backEnd.HttpsPort(), "NOT AN HTTP REQUEST\r\n\r\n");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_NE(reply.find("malformed request"), std::string::npos);
    // A plain request on the web-socket port is refused the same way.
    EXPECT_EQ(Fetch(backEnd.WsUrl().replace(0, 3, "https")).status, 426);
    // One bad request must not stop the server from taking later connections.
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "ok").status, 200);
    bool noted = false;
    // Looks for at least one matching note, whatever else the server has noted.
    for (auto& n : backEnd.Notes()) noted |= n.find("bad request") != std::string::npos;
    EXPECT_TRUE(noted);
}

TEST(LoopbackBackEnd, PresentsACertificateForLocalhostAndTheLoopbackAddress) {
    LoopbackBackEnd backEnd;
    backEnd.RouteJson("GET", "/ok", 200, "{}");
    // BaseUrl uses the numeric address, so the name is written out here: curl checks the
    // certificate against the host in the URL, and both forms must be covered.
    auto byName = Fetch("https://localhost:" + std::to_string(backEnd.HttpsPort()) + "/ok");
    EXPECT_EQ(byName.code, CURLE_OK) << byName.error;
    EXPECT_EQ(Fetch(backEnd.BaseUrl() + "ok").code, CURLE_OK);

    // This server's certificate comes from an authority that Fetch does not trust, though its
    // address and routes are as usual.
    LoopbackBackEnd stranger(LoopbackBackEnd::Options{.unknownAuthority = true});
    stranger.RouteJson("GET", "/ok", 200, "{}");
    auto refused = Fetch(stranger.BaseUrl() + "ok");
    EXPECT_EQ(refused.code, CURLE_PEER_FAILED_VERIFICATION) << refused.error;
    // The client gives up during the handshake, before any HTTP is sent, so the server has no
    // request to record.
    EXPECT_EQ(stranger.RequestCount(), 0u);
}

TEST(LoopbackBackEnd, StopsCleanlyAndKeepsWhatItRecorded) {
    LoopbackBackEnd backEnd;
    backEnd.RouteJson("GET", "/ok", 200, "{}");
    backEnd.Fault(LoopbackFault::Hold(), "/ok", 1);
    // The result is dropped because only the return of the call matters: the held request must end
    // when the server stops.
    std::thread held([&] { Fetch(backEnd.BaseUrl() + "ok"); });
    ASSERT_TRUE(backEnd.WaitForHeld(1, 10s));
    // Comes while a reply is still held. Stop has to end that connection, or the join below would
    // wait until curl's own time limit.
    backEnd.Stop();
    held.join();
    // Records stay readable after the stop, and the request that was never released is among them.
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    EXPECT_NE(Fetch(backEnd.BaseUrl() + "ok").code, CURLE_OK);
    // A second stop must be harmless, as the server is already down.
    backEnd.Stop();
}

}  // namespace
