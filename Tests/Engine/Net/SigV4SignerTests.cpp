/*
 * Checks request signing in three ways: against reference vectors, against canonical texts written
 * out by hand, and against a separate key derivation built on OpenSSL's HMAC. Many tests look at
 * the intermediate canonical request as well as the final signature, so a failure shows which text
 * went wrong. The verifier is fed the signer's own output through AsReceived, first unchanged and
 * then with something altered in each case. Tests that need the vector file are skipped when it
 * can't be found.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "Engine/Net/SigV4Signer.h"
#include "Tests/Support/SigV4Vectors.h"

namespace {

using Engine::HttpHeaderList;
using Engine::SigV4Signer;

using Vector = TestSupport::SigV4Vector;

// The request a server sees for a signed vector: what was signed plus Host, X-Amz-Date and the
// Authorization header.
Engine::SigV4ReceivedRequest AsReceived(const Vector& v, const std::string& authorization) {
    Engine::SigV4ReceivedRequest r{v.request.method, v.request.path, v.request.query, {}, v.request.body};
    // The signer takes the host and the date as separate inputs and adds them to the signed
    // headers itself, so they are not in the vector's header list. A receiver sees them as
    // ordinary headers, and they have to be put back here.
    r.headers.emplace_back("Host", v.request.host);
    r.headers.emplace_back("X-Amz-Date", v.amzDate);
    for (auto& h : v.request.headers) r.headers.push_back(h);
    r.headers.emplace_back("Authorization", authorization);
    return r;
}

// Matches the header name with exact case and returns the first value, or an empty string when the
// vector has no token header.
std::string TokenOf(const Vector& v) {
    for (auto& [n, value] : v.request.headers)
        if (n == "X-Amz-Security-Token") return value;
    return {};
}

TEST(SigV4Signer, ReproducesEveryReferenceAuthorization) {
    const std::string path = TestSupport::SigV4VectorsPath();
    // Only a missing file skips the test. A file that fails to load, or one that yields no
    // vectors, fails it below, so the loop can't pass by running zero times.
    if (path.empty()) GTEST_SKIP() << "no signature vectors at " << TestSupport::SigV4VectorsPlaces();
    std::string error;
    auto vectors = TestSupport::LoadSigV4Vectors(path, &error);
    ASSERT_EQ(error, "");
    ASSERT_FALSE(vectors.empty());
    for (auto& v : vectors) {
        auto signature = SigV4Signer::Sign(v.request, v.keys, v.amzDate);
        EXPECT_EQ(signature.authorization, v.authorization) << v.name << "\n" << signature.canonicalRequest;

        // The back end's verifier accepts the same request as received.
        Engine::SigV4Expectation expected{v.keys.accessKeyId, v.keys.secretKey, TokenOf(v), v.request.region,
                                          v.request.service};
        auto check = Engine::SigV4Verifier::Verify(AsReceived(v, v.authorization), expected);
        EXPECT_TRUE(check.ok) << v.name << ": " << check.reason;
    }
}

TEST(SigV4Signer, ExposesCanonicalRequestAndStringToSign) {
    Engine::SigV4Request request{"service", "us-east-1", "GET", "example.amazonaws.com", "/", "", {}, "", ""};
    auto s = SigV4Signer::Sign(request, {"AKIDEXAMPLE", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"},
                               "20150830T123600Z");
    // The empty line after "/" is the empty query, and the one after the headers closes the header
    // block. The last line is the SHA-256 of an empty body.
    EXPECT_EQ(s.canonicalRequest,
              "GET\n/\n\nhost:example.amazonaws.com\nx-amz-date:20150830T123600Z\n\nhost;x-amz-date\n"
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The scope's date, 20150830, is the first eight characters of the timestamp, and the last
    // line is the SHA-256 of the canonical request above.
    EXPECT_EQ(s.stringToSign,
              "AWS4-HMAC-SHA256\n20150830T123600Z\n20150830/us-east-1/service/aws4_request\n"
              "bb579772317eb040ac9ed261061d46c1f17a8133879d6129b6e1c25292927e63");
    EXPECT_EQ(s.signedHeaders, "host;x-amz-date");
    EXPECT_EQ(s.signature, "5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31");
}

TEST(SigV4Signer, CanonicalisesPathsAndQueries) {
    struct Case {
        const char* service;
        const char* path;
        const char* query;
        const char* uri;
        const char* canonicalQuery;
    };
    // Outside s3 the path is encoded twice: a space becomes %20 and then %2520. For s3 it is
    // encoded once, and existing escapes are kept with upper-case hex, so %2f becomes %2F. A stray
    // "%" counts as a literal one: %25 for s3, %2525 elsewhere. Queries are sorted by name and
    // then value, empty pieces are dropped, and a bare "b" becomes "b=". A "+" is a plain plus
    // sign, hence %2B, and needless escapes are undone, so %7e turns into "~".
    const Case cases[] = {
        {"execute-api", "", "", "/", ""},
        {"execute-api", "/a b/c", "b=2&a=1", "/a%2520b/c", "a=1&b=2"},
        {"execute-api", "/x/ab%20c%2Bd", "q=Jos%C3%A9%20M", "/x/ab%2520c%252Bd", "q=Jos%C3%A9%20M"},
        {"s3", "/x/ab%20c%2Bd", "", "/x/ab%20c%2Bd", ""},
        {"s3", "/m 1/p~q_r.s-t", "", "/m%201/p~q_r.s-t", ""},
        {"s3", "/lower%2fhex", "", "/lower%2Fhex", ""},
        {"service", "/", "a=2&a=1&b", "/", "a=1&a=2&b="},
        {"service", "/", "&&z=%7e&y=a+b&", "/", "y=a%2Bb&z=~"},
        {"service", "/", "Param2=value2&Param1=value1", "/", "Param1=value1&Param2=value2"},
        {"service", "/", "b=%zz", "/", "b=%25zz"},
        {"execute-api", "/x%2fy%", "a%", "/x%252Fy%2525", "a%25="},
        {"s3", "/x%2fy%/%4", "", "/x%2Fy%25/%254", ""},
    };
    for (auto& c : cases) {
        EXPECT_EQ(SigV4Signer::CanonicalUri(c.service, c.path), c.uri) << c.service << " " << c.path;
        EXPECT_EQ(SigV4Signer::CanonicalQuery(c.query), c.canonicalQuery) << c.query;
    }
}

TEST(SigV4Signer, CanonicalisesHeaderNamesAndValues) {
    Engine::SigV4Request request{"service", "us-east-1", "GET", "example.amazonaws.com", "/", "", {}, "", ""};
    // My-Header1 and MY-HEADER1 are one header once lowered, so their values join with a comma in
    // the order given: "a b c,second". The explicit Host must not appear a second time beside the
    // one the signer adds, and spaces fold inside quotes as well.
    request.headers = {{"My-Header1", "  a   b   c  "},
                       {"Host", "example.amazonaws.com"},
                       {"my-header2", "\"a  b\""},
                       {"MY-HEADER1", "second"}};
    auto s = SigV4Signer::Sign(request, {"AKIDEXAMPLE", "secret"}, "20150830T123600Z");
    EXPECT_EQ(s.signedHeaders, "host;my-header1;my-header2;x-amz-date");
    EXPECT_NE(
        s.canonicalRequest.find("host:example.amazonaws.com\nmy-header1:a b c,second\nmy-header2:\"a b\"\n"
                                "x-amz-date:20150830T123600Z\n\n"),
        std::string::npos)
        << s.canonicalRequest;
}

// Names are lowered a word at a time: every length around the word size, with the bytes just
// outside 'A'..'Z' and bytes above ASCII, which stay as they are.
TEST(SigV4Signer, LowersHeaderNamesOfEveryLength) {
    // '@' and '[' sit directly outside 'A'..'Z', and '`' and '{' directly outside 'a'..'z'. 0xC1
    // and 0xDA are 'A' and 'Z' with the high bit set, so lowering that ignores that bit would
    // change them by mistake. The 26 bytes give names that end at each position within an
    // eight-byte word.
    const std::string mixed = "X@AZ[`az{\xC1\xDA\x81-Amz-Meta-QRST";
    for (std::size_t length = 1; length <= mixed.size(); ++length) {
        const std::string name = mixed.substr(0, length);
        // The expected name is lowered one byte at a time, independently of the signer's method.
        std::string lower = name;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        Engine::SigV4Request request{"service", "us-east-1", "GET", "example.amazonaws.com", "/", "",
                                     {},        "",          ""};
        request.headers = {{name, "v"}};
        auto s = SigV4Signer::Sign(request, {"AKIDEXAMPLE", "secret"}, "20150830T123600Z");
        // The newline before and ":v" after pin the whole name, so extra or lost bytes at either
        // end fail the match.
        EXPECT_NE(s.canonicalRequest.find("\n" + lower + ":v\n"), std::string::npos) << length << "\n"
                                                                                     << s.canonicalRequest;
        EXPECT_NE(s.signedHeaders.find(lower), std::string::npos) << length;
    }
}

TEST(SigV4Signer, FoldsSpacesInHeaderValues) {
    struct Case {
        const char* value;
        const char* canonical;
    };
    // Tabs count as spaces, a run folds to one space, and both ends are trimmed, so a value of
    // blanks alone becomes empty.
    const Case cases[] = {
        {"abc", "abc"},        {"a b", "a b"},    {"  a   b  ", "a b"}, {"a  b c   d", "a b c d"},
        {"\ta\t\tb\t", "a b"}, {"a \t b", "a b"}, {"   ", ""},          {"", ""},
        {" x", "x"},           {"x ", "x"},
    };
    std::vector<std::pair<std::string, std::string>> all;
    for (auto& c : cases) all.emplace_back(c.value, c.canonical);
    // Long values are scanned a word at a time: a run or a tab at every offset, across word
    // boundaries too, and single spaces everywhere, which stay.
    const std::string a(20, 'a'), b(20, 'b');
    // Runs from 1 to 19, so there is text on both sides of the gap; at 0 the blanks would be
    // leading ones and be trimmed instead of folded. The letters total 20 at each offset, which
    // moves the gap through the value one byte at a time.
    for (std::size_t at = 1; at < a.size(); ++at) {
        const std::string head = a.substr(0, at), tail = b.substr(at);
        all.emplace_back(head + "  " + tail, head + " " + tail);
        all.emplace_back(head + "\t" + tail, head + " " + tail);
        all.emplace_back(head + " \t " + tail, head + " " + tail);
        all.emplace_back(head + " " + tail, head + " " + tail);
    }
    all.emplace_back("a b c d e f g h i j k l m", "a b c d e f g h i j k l m");
    // 0xA0 and 0x89 are space and tab with the high bit set. They must stay, while the two real
    // spaces at the end are trimmed.
    all.emplace_back("\xC2\xA0\xC2\xA0 x\x89\xA0 \xE0 \x20", "\xC2\xA0\xC2\xA0 x\x89\xA0 \xE0");
    for (auto& [value, canonical] : all) {
        Engine::SigV4Request request{"service", "us-east-1", "GET", "example.amazonaws.com", "/", "",
                                     {},        "",          ""};
        request.headers = {{"X-H", value}};
        auto s = SigV4Signer::Sign(request, {"AKIDEXAMPLE", "secret"}, "20150830T123600Z");
        // x-h sorts after x-amz-date and so is the last header. Matching on through the blank line
        // to the signed-header list catches a trailing space left behind.
        EXPECT_NE(s.canonicalRequest.find("\nx-h:" + canonical + "\n\nhost;"), std::string::npos)
            << "[" << value << "]\n"
            << s.canonicalRequest;
    }
}

TEST(SigV4Signer, SortsHeaderNamesThatShareLongPrefixes) {
    Engine::SigV4Request request{"service", "us-east-1", "GET", "example.amazonaws.com", "/", "", {}, "", ""};
    // A name that is a prefix of another sorts first: x-amz-met, then x-amz-meta-, then
    // x-amz-meta-a. The two spellings of x-amz-meta-b merge in input order as "2,3", so sorting
    // must not swap equal names.
    request.headers = {{"x-amz-meta-bb", "4"}, {"x-amz-meta-b", "2"}, {"X-Amz-Meta-A", "1"},
                       {"x-amz-met", "0"},     {"X-AMZ-META-B", "3"}, {"x-amz-meta-", "5"}};
    auto s = SigV4Signer::Sign(request, {"AKIDEXAMPLE", "secret"}, "20150830T123600Z");
    EXPECT_EQ(s.signedHeaders,
              "host;x-amz-date;x-amz-met;x-amz-meta-;x-amz-meta-a;x-amz-meta-b;x-amz-meta-bb");
    EXPECT_NE(s.canonicalRequest.find("x-amz-met:0\nx-amz-meta-:5\nx-amz-meta-a:1\nx-amz-meta-b:2,3\n"
                                      "x-amz-meta-bb:4\n\n"),
              std::string::npos)
        << s.canonicalRequest;
}

// The signature over a string to sign, derived from scratch with OpenSSL's HMAC, step by step.
std::string FreshSignature(const std::string& secret, const std::string& date, const std::string& region,
                           const std::string& service, const std::string& stringToSign) {
    // Keys and digests are raw bytes that may include zeros, so lengths are passed along instead
    // of relying on a terminator. SHA-256 fills exactly the 32 bytes of the buffer.
    auto hmac = [](const std::string& key, const std::string& data) {
        unsigned char out[32];
        unsigned int size = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &size);
        return std::string(reinterpret_cast<char*>(out), size);
    };
    // Each digest is the key for the next step: date, region, service, then a fixed ending. Only
    // the last key signs the text, so it can serve all requests with the same secret, day, region
    // and service.
    std::string key = hmac("AWS4" + secret, date);
    key = hmac(key, region);
    key = hmac(key, service);
    key = hmac(key, "aws4_request");
    std::string hex;
    // The byte must be unsigned: a negative char shifted right would index before the digit table.
    // 0x5f gives '5' and then 'f'.
    for (unsigned char c : hmac(key, stringToSign)) {
        hex.push_back("0123456789abcdef"[c >> 4]);
        hex.push_back("0123456789abcdef"[c & 0xF]);
    }
    return hex;
}

TEST(SigV4Signer, KeptSigningKeysSignAsFreshOnes) {
    // More secrets, days, regions and services than the signer keeps keys for, visited in an order
    // that mixes hits on recent keys with keys long evicted.
    struct Scope {
        std::string secret, date, region, service;
    };
    std::vector<Scope> scopes;
    // 3 secrets * 3 dates * 2 regions * 2 services make 36 scopes. The assertion below fails if
    // these lists are cut to 32 or fewer, where the test might no longer force evictions.
    for (std::string secret : {"secret-one", "secret-two", "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"})
        for (std::string date : {"20260101", "20260102", "20261231"})
            for (std::string region : {"eu-west-1", "us-east-1"})
                for (std::string service : {"execute-api", "s3"})
                    scopes.push_back({secret, date, region, service});
    ASSERT_GT(scopes.size(), 32u);
    std::vector<std::size_t> order;
    for (std::size_t round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < scopes.size(); ++i) {
            // 7 shares no factor with 36, so each round visits each scope once, in the order 0, 7,
            // 14 and so on, with the start moved by one per round. Scopes 0 to 4 are mixed in
            // between, giving 216 signatures in all.
            order.push_back((i * 7 + round) % scopes.size());
            order.push_back(i % 5);  // a handful that stay warm
        }
    for (std::size_t i : order) {
        const Scope& scope = scopes[i];
        Engine::SigV4Request request{
            scope.service, scope.region, "GET", "example.amazonaws.com", "/x", "a=1", {}, "", ""};
        auto s = SigV4Signer::Sign(request, {"AKIDEXAMPLE", scope.secret}, scope.date + "T000000Z");
        // The check reuses the signer's own string to sign, so it isolates the signing key: a kept
        // key returned for the wrong scope shows up here, while a canonical-text error would not.
        EXPECT_EQ(s.signature,
                  FreshSignature(scope.secret, scope.date, scope.region, scope.service, s.stringToSign))
            << scope.secret << " " << scope.date << " " << scope.region << " " << scope.service;
    }
}

// One signature kept and signed into again and again, as a caller that signs a stream of requests
// does: each result is whole and its own, whether the one before was larger or smaller, and a
// request far larger than the signer's working room signs as it should.
TEST(SigV4Signer, SigningIntoAKeptSignatureGivesEachRequestItsOwn) {
    const std::string path = TestSupport::SigV4VectorsPath();
    if (path.empty()) GTEST_SKIP() << "no signature vectors at " << TestSupport::SigV4VectorsPlaces();
    auto vectors = TestSupport::LoadSigV4Vectors(path);
    ASSERT_FALSE(vectors.empty());

    Engine::SigV4Request huge{"s3",
                              "eu-west-1",
                              "PUT",
                              "bucket.example.com",
                              "/a%20b/" + std::string(3000, 'p'),
                              "q=" + std::string(5000, 'v'),
                              {},
                              "",
                              ""};
    const std::string big(40000, 'x');
    // The headers are given out of order on purpose; the expected text has x-amz-meta-... before
    // x-big.
    huge.headers = {{"X-Big", big}, {"X-Amz-Meta-" + std::string(2000, 'n'), "m"}};
    // Assembled by hand, not by the signer. The path keeps its %20 because s3 paths are encoded
    // only once.
    const std::string expectedCanonical =
        "PUT\n/a%20b/" + std::string(3000, 'p') + "\nq=" + std::string(5000, 'v') +
        "\nhost:bucket.example.com\nx-amz-date:20260826T210000Z\n" + "x-amz-meta-" + std::string(2000, 'n') +
        ":m\nx-big:" + big + "\n\nhost;x-amz-date;x-amz-meta-" + std::string(2000, 'n') +
        ";x-big\ne3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

    // Declared outside both loops so that every call writes over the previous result. The second
    // round starts with a small vector right after the huge request, which would expose text left
    // over from the longer one.
    Engine::SigV4Signature kept;
    for (int round = 0; round < 2; ++round) {
        for (auto& v : vectors) {
            SigV4Signer::Sign(v.request, v.keys, v.amzDate, kept);
            EXPECT_EQ(kept.authorization, v.authorization) << v.name;
            // The overload that returns a new signature has no earlier content, which makes it the
            // yardstick for the reused one.
            const auto fresh = SigV4Signer::Sign(v.request, v.keys, v.amzDate);
            EXPECT_EQ(kept.canonicalRequest, fresh.canonicalRequest) << v.name;
            EXPECT_EQ(kept.stringToSign, fresh.stringToSign) << v.name;
            EXPECT_EQ(kept.signedHeaders, fresh.signedHeaders) << v.name;
            EXPECT_EQ(kept.signature, fresh.signature) << v.name;
        }
        SigV4Signer::Sign(huge, {"AKIDEXAMPLE", "secret"}, "20260826T210000Z", kept);
        EXPECT_EQ(kept.canonicalRequest, expectedCanonical);
        // Hashing the expected canonical text, not the one in kept, keeps this check independent
        // of the signer's output.
        EXPECT_EQ(kept.stringToSign,
                  "AWS4-HMAC-SHA256\n20260826T210000Z\n20260826/eu-west-1/s3/aws4_request\n" +
                      SigV4Signer::HexSha256(expectedCanonical));
        EXPECT_EQ(kept.signature, FreshSignature("secret", "20260826", "eu-west-1", "s3", kept.stringToSign));
        EXPECT_EQ(kept.authorization,
                  "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20260826/eu-west-1/s3/aws4_request, "
                  "SignedHeaders=host;x-amz-date;x-amz-meta-" +
                      std::string(2000, 'n') + ";x-big, Signature=" + kept.signature);
    }
}

// Builds a signed request whose parts the refusal cases can alter. The order counts: the body is
// set before its hash goes into a header, and signing comes last because it covers the headers,
// the token among them.
Vector SignedPost() {
    Vector v;
    v.name = "post";
    v.request = {
        "execute-api", "eu-west-1", "POST", "127.0.0.1:8443", "/v1/games/config", "b=2&a=1", {}, "", ""};
    v.request.body = R"({"score":12})";
    v.request.headers = {{"X-Amz-Content-SHA256", SigV4Signer::HexSha256(v.request.body)},
                         {"content-type", "application/json"},
                         {"X-Amz-Security-Token", "token/+="}};
    v.keys = {"ASIAEXAMPLE", "secret"};
    v.amzDate = "20260101T000000Z";
    v.authorization = SigV4Signer::Sign(v.request, v.keys, v.amzDate).authorization;
    return v;
}

TEST(SigV4Verifier, RefusesTamperedOrMisdirectedRequests) {
    const Vector v = SignedPost();
    const Engine::SigV4Expectation expected{"ASIAEXAMPLE", "secret", "token/+=", "eu-west-1", "execute-api"};
    // The unaltered request must pass first; otherwise the refusals below could come from a bad
    // starting point and prove nothing.
    ASSERT_TRUE(Engine::SigV4Verifier::Verify(AsReceived(v, v.authorization), expected).ok);

    // Overwrites a header that is already there, matching its name by exact case. It adds nothing
    // when the name is absent, so the cases must use the spelling AsReceived and SignedPost
    // produce.
    auto setHeader = [](Engine::SigV4ReceivedRequest& r, const std::string& name, const std::string& value) {
        for (auto& [n, val] : r.headers)
            if (n == name) val = value;
    };
    auto dropHeader = [](Engine::SigV4ReceivedRequest& r, const std::string& name) {
        std::erase_if(r.headers, [&](auto& h) { return h.first == name; });
    };
    // The reason is a fragment to look for in the verifier's message, so a case fails when the
    // request is refused by a different check than the intended one.
    struct Case {
        const char* what;
        std::function<void(Engine::SigV4ReceivedRequest&, Engine::SigV4Expectation&)> change;
        const char* reason;
    };
    // Key id, region and day are compared with the credential scope in the Authorization header,
    // so those cases end with "credential": the scope says 20260101 while the altered date says
    // 20260102. Query, path, method and secret have nothing to be compared with directly and only
    // show as a signature mismatch.
    const Case cases[] = {
        {"no authorization", [&](auto& r, auto&) { dropHeader(r, "Authorization"); },
         "missing Authorization"},
        {"other scheme", [&](auto& r, auto&) { setHeader(r, "Authorization", "Basic abc"); }, "is not AWS4"},
        {"truncated", [&](auto& r, auto&) { setHeader(r, "Authorization", "AWS4-HMAC-SHA256 Credential=x"); },
         "lacks"},
        {"changed body", [](auto& r, auto&) { r.body = R"({"score":99})"; }, "body does not match"},
        {"changed body and hash",
         [&](auto& r, auto&) {
             // With the hash header updated to fit the new body, the body check passes. The hash
             // header is itself signed, so the signature is what catches the change.
             r.body = R"({"score":99})";
             setHeader(r, "X-Amz-Content-SHA256", SigV4Signer::HexSha256(r.body));
         },
         "signature does not match"},
        {"wrong token", [&](auto& r, auto&) { setHeader(r, "X-Amz-Security-Token", "other"); },
         "wrong security token"},
        {"no token", [&](auto& r, auto&) { dropHeader(r, "X-Amz-Security-Token"); },
         "missing X-Amz-Security-Token"},
        {"wrong secret", [](auto&, auto& e) { e.secretKey = "guess"; }, "signature does not match"},
        {"wrong key id", [](auto&, auto& e) { e.accessKeyId = "AKIAOTHER"; }, "credential"},
        {"wrong region", [](auto&, auto& e) { e.region = "us-east-1"; }, "credential"},
        {"changed query", [](auto& r, auto&) { r.query = "a=1&b=3"; }, "signature does not match"},
        {"changed path", [](auto& r, auto&) { r.path = "/v1/games/other"; }, "signature does not match"},
        {"changed method", [](auto& r, auto&) { r.method = "PUT"; }, "signature does not match"},
        {"no date", [&](auto& r, auto&) { dropHeader(r, "X-Amz-Date"); }, "X-Amz-Date"},
        {"other day", [&](auto& r, auto&) { setHeader(r, "X-Amz-Date", "20260102T000000Z"); }, "credential"},
        {"signed header gone", [&](auto& r, auto&) { dropHeader(r, "content-type"); },
         "content-type is missing"},
    };
    for (auto& c : cases) {
        // Each case alters fresh copies of the request and the expectation, so no change carries
        // over into the next case.
        auto received = AsReceived(v, v.authorization);
        auto expectation = expected;
        c.change(received, expectation);
        auto check = Engine::SigV4Verifier::Verify(received, expectation);
        EXPECT_FALSE(check.ok) << c.what;
        EXPECT_NE(check.reason.find(c.reason), std::string::npos) << c.what << ": " << check.reason;
    }
}

}  // namespace
