#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

// One request as it goes on the wire. Every header listed is signed, together with host and
// x-amz-date (added to the signed set when the list lacks them).
struct SigV4Request {
    std::string service;  // "execute-api", "s3"
    std::string region;
    std::string method;
    std::string host;   // as in the Host header, with ":port" when not the default
    std::string path;   // as sent, already percent-encoded
    std::string query;  // as sent, without "?", in any order
    HttpHeaderList headers;
    std::string body;         // hashed when payloadHash is empty
    std::string payloadHash;  // lower-case hex SHA-256 of the body, when the caller has it
};

struct SigV4Keys {
    std::string accessKeyId;
    std::string secretKey;
};

struct SigV4Signature {
    std::string canonicalRequest;  // kept for debugging a rejected signature
    std::string stringToSign;
    std::string signedHeaders;
    std::string signature;
    std::string authorization;  // the Authorization header value
};

class SigV4Signer {
public:
    static constexpr std::string_view ALGORITHM = "AWS4-HMAC-SHA256";

    // amzDate is the X-Amz-Date value, "YYYYMMDDTHHMMSSZ".
    static SigV4Signature Sign(const SigV4Request& request, const SigV4Keys& keys, std::string_view amzDate);
    // The same into `result`, whose texts keep their memory from one signature to the next: a caller
    // that keeps one signature signs without allocating.
    static void Sign(const SigV4Request& request, const SigV4Keys& keys, std::string_view amzDate,
                     SigV4Signature& result);

    static std::string CanonicalUri(std::string_view service, std::string_view path);
    static std::string CanonicalQuery(std::string_view query);
    static std::string HexSha256(std::string_view data);
    // Letters, digits and "-_.~" stay; every other byte becomes %XX (upper-case hex).
    static std::string UriEncode(std::string_view text, bool keepSlash = false);
};

// What a server expects of a signed request.
struct SigV4Expectation {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;  // when not empty, X-Amz-Security-Token must carry it, signed
    std::string region;
    std::string service;
};

// A request as a server received it: target split into path and query, headers in arrival order.
struct SigV4ReceivedRequest {
    std::string method;
    std::string path;
    std::string query;
    HttpHeaderList headers;
    std::string body;
};

struct SigV4Verification {
    bool ok = false;
    std::string reason;  // why it was refused; empty when ok
};

class SigV4Verifier {
public:
    // Recomputes the signature over the headers the Authorization names and compares it in
    // constant time; the body must match X-Amz-Content-SHA256 when that header is present.
    static SigV4Verification Verify(const SigV4ReceivedRequest& request, const SigV4Expectation& expected);
};

}  // namespace Engine
