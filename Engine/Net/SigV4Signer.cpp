#include "Engine/Net/SigV4Signer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr char HEX_LOWER[] = "0123456789abcdef";
constexpr char HEX_UPPER[] = "0123456789ABCDEF";

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string ToHex(const unsigned char* data, std::size_t size) {
    std::string out(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        out[2 * i] = HEX_LOWER[data[i] >> 4];
        out[2 * i + 1] = HEX_LOWER[data[i] & 0xF];
    }
    return out;
}

Digest Hmac(std::string_view key, std::string_view data) {
    Digest out{};
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &size);
    return out;
}

std::string_view View(const Digest& d) {
    return {reinterpret_cast<const char*>(d.data()), d.size()};
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes %XX escapes; a '%' not followed by two hex digits stays as it is.
std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// Re-encodes text that arrived percent-encoded, so that equal texts compare equal however the
// sender chose to escape them.
std::string Normalise(std::string_view text) {
    return SigV4Signer::UriEncode(PercentDecode(text));
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Trims the value and collapses inner runs of spaces into one.
std::string CanonicalValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    bool pendingSpace = false;
    for (char c : value) {
        if (IsSpace(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out.push_back(' ');
        pendingSpace = false;
        out.push_back(c);
    }
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

const std::string* FindHeader(const HttpHeaderList& headers, std::string_view name) {
    for (auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return &v;
    return nullptr;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The signing key changes once a day per region and service: keep the last one per thread.
Digest SigningKey(const std::string& secret, std::string_view date, const std::string& region,
                  const std::string& service) {
    struct Cached {
        std::string secret, date, region, service;
        Digest key{};
    };
    thread_local Cached cached;
    if (cached.secret == secret && cached.date == date && cached.region == region &&
        cached.service == service)
        return cached.key;
    Digest key = Hmac("AWS4" + secret, date);
    key = Hmac(View(key), region);
    key = Hmac(View(key), service);
    key = Hmac(View(key), "aws4_request");
    cached = {secret, std::string(date), region, service, key};
    return key;
}

}  // namespace

std::string SigV4Signer::UriEncode(std::string_view text, bool keepSlash) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved || (keepSlash && c == '/')) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(HEX_UPPER[c >> 4]);
            out.push_back(HEX_UPPER[c & 0xF]);
        }
    }
    return out;
}

std::string SigV4Signer::HexSha256(std::string_view data) {
    Digest d{};
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), d.data());
    return ToHex(d.data(), d.size());
}

std::string SigV4Signer::CanonicalUri(std::string_view service, std::string_view path) {
    if (path.empty()) return "/";
    // S3 signs the path as encoded once; every other service signs the encoded path encoded again.
    const bool once = service == "s3";
    std::string out;
    out.reserve(path.size() * 2);
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        std::string encoded = Normalise(segment);
        out += once ? encoded : UriEncode(encoded);
        if (slash == std::string_view::npos) break;
        out.push_back('/');
        start = slash + 1;
    }
    return out;
}

std::string SigV4Signer::CanonicalQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> params;
    std::size_t start = 0;
    while (start <= query.size()) {
        std::size_t amp = query.find('&', start);
        std::string_view part = query.substr(start, amp == std::string_view::npos ? query.npos : amp - start);
        if (!part.empty()) {
            std::size_t eq = part.find('=');
            std::string_view name = part.substr(0, eq);
            std::string_view value = eq == std::string_view::npos ? std::string_view{} : part.substr(eq + 1);
            params.emplace_back(Normalise(name), Normalise(value));
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    std::sort(params.begin(), params.end());
    std::string out;
    for (auto& [name, value] : params) {
        if (!out.empty()) out.push_back('&');
        out += name;
        out.push_back('=');
        out += value;
    }
    return out;
}

SigV4Signature SigV4Signer::Sign(const SigV4Request& request, const SigV4Keys& keys,
                                 std::string_view amzDate) {
    std::vector<std::pair<std::string, std::string>> headers;
    headers.reserve(request.headers.size() + 2);
    bool hasHost = false, hasDate = false;
    for (auto& [name, value] : request.headers) {
        std::string lower = LowerCase(name);
        hasHost |= lower == "host";
        hasDate |= lower == "x-amz-date";
        headers.emplace_back(std::move(lower), CanonicalValue(value));
    }
    if (!hasHost) headers.emplace_back("host", CanonicalValue(request.host));
    if (!hasDate) headers.emplace_back("x-amz-date", std::string(amzDate));
    // Repeated names sign as one line with their values joined by commas, in the order sent.
    std::stable_sort(headers.begin(), headers.end(), [](auto& a, auto& b) { return a.first < b.first; });

    SigV4Signature result;
    std::string canonicalHeaders;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        if (i > 0 && headers[i].first == headers[i - 1].first) {
            canonicalHeaders.back() = ',';
        } else {
            if (!result.signedHeaders.empty()) result.signedHeaders.push_back(';');
            result.signedHeaders += headers[i].first;
            canonicalHeaders += headers[i].first;
            canonicalHeaders.push_back(':');
        }
        canonicalHeaders += headers[i].second;
        canonicalHeaders.push_back('\n');
    }

    const std::string payloadHash =
        request.payloadHash.empty() ? HexSha256(request.body) : request.payloadHash;
    std::string& cr = result.canonicalRequest;
    cr.reserve(512);
    cr += request.method;
    cr.push_back('\n');
    cr += CanonicalUri(request.service, request.path);
    cr.push_back('\n');
    cr += CanonicalQuery(request.query);
    cr.push_back('\n');
    cr += canonicalHeaders;
    cr.push_back('\n');
    cr += result.signedHeaders;
    cr.push_back('\n');
    cr += payloadHash;

    const std::string_view date = amzDate.substr(0, 8);
    std::string scope;
    scope.reserve(64);
    scope.append(date)
        .append("/")
        .append(request.region)
        .append("/")
        .append(request.service)
        .append("/aws4_request");

    std::string& sts = result.stringToSign;
    sts.reserve(160);
    sts.append(ALGORITHM).append("\n").append(amzDate).append("\n").append(scope).append("\n");
    sts += HexSha256(cr);

    Digest signature = Hmac(View(SigningKey(keys.secretKey, date, request.region, request.service)), sts);
    result.signature = ToHex(signature.data(), signature.size());

    result.authorization.reserve(256);
    result.authorization.append(ALGORITHM)
        .append(" Credential=")
        .append(keys.accessKeyId)
        .append("/")
        .append(scope)
        .append(", SignedHeaders=")
        .append(result.signedHeaders)
        .append(", Signature=")
        .append(result.signature);
    return result;
}

SigV4Verification SigV4Verifier::Verify(const SigV4ReceivedRequest& request,
                                        const SigV4Expectation& expected) {
    auto refuse = [](std::string reason) { return SigV4Verification{false, std::move(reason)}; };

    const std::string* authorization = FindHeader(request.headers, "authorization");
    if (!authorization) return refuse("missing Authorization header");
    std::string_view auth = *authorization;
    const std::string prefix = std::string(SigV4Signer::ALGORITHM) + " ";
    if (auth.substr(0, prefix.size()) != prefix) return refuse("Authorization is not " + prefix + "...");
    auth.remove_prefix(prefix.size());

    std::string credential, signedHeaders, signature;
    std::size_t start = 0;
    while (start < auth.size()) {
        std::size_t comma = auth.find(',', start);
        std::string_view part =
            auth.substr(start, comma == std::string_view::npos ? auth.npos : comma - start);
        while (!part.empty() && IsSpace(part.front())) part.remove_prefix(1);
        std::size_t eq = part.find('=');
        if (eq != std::string_view::npos) {
            std::string_view name = part.substr(0, eq), value = part.substr(eq + 1);
            if (name == "Credential") credential = value;
            if (name == "SignedHeaders") signedHeaders = value;
            if (name == "Signature") signature = value;
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (credential.empty() || signedHeaders.empty() || signature.empty())
        return refuse("Authorization lacks Credential, SignedHeaders or Signature");

    const std::string* amzDate = FindHeader(request.headers, "x-amz-date");
    if (!amzDate || amzDate->size() != 16) return refuse("missing or malformed X-Amz-Date header");
    const std::string scope =
        amzDate->substr(0, 8) + "/" + expected.region + "/" + expected.service + "/aws4_request";
    if (credential != expected.accessKeyId + "/" + scope)
        return refuse("credential " + credential + " does not match " + expected.accessKeyId + "/" + scope);

    // The signed set must cover the host, the date and, with temporary credentials, the token.
    std::vector<std::string> names;
    for (std::size_t s = 0; s <= signedHeaders.size();) {
        std::size_t semi = signedHeaders.find(';', s);
        names.push_back(signedHeaders.substr(s, semi == std::string::npos ? std::string::npos : semi - s));
        if (semi == std::string::npos) break;
        s = semi + 1;
    }
    auto isSigned = [&](std::string_view n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    if (!isSigned("host") || !isSigned("x-amz-date")) return refuse("host and x-amz-date must be signed");
    if (!expected.sessionToken.empty()) {
        const std::string* token = FindHeader(request.headers, "x-amz-security-token");
        if (!token) return refuse("missing X-Amz-Security-Token header");
        if (!ConstantTimeEquals(*token, expected.sessionToken)) return refuse("wrong security token");
        if (!isSigned("x-amz-security-token")) return refuse("X-Amz-Security-Token is not signed");
    }

    const std::string bodyHash = SigV4Signer::HexSha256(request.body);
    const std::string* contentHash = FindHeader(request.headers, "x-amz-content-sha256");
    if (contentHash && !ConstantTimeEquals(*contentHash, bodyHash))
        return refuse("body does not match X-Amz-Content-SHA256");

    SigV4Request resigned;
    resigned.service = expected.service;
    resigned.region = expected.region;
    resigned.method = request.method;
    resigned.path = request.path;
    resigned.query = request.query;
    resigned.payloadHash = bodyHash;
    for (auto& name : names) {
        bool found = false;
        for (auto& [n, v] : request.headers) {
            if (EqualsIgnoreCase(n, name)) {
                resigned.headers.emplace_back(n, v);
                found = true;
            }
        }
        if (!found) return refuse("signed header " + name + " is missing");
    }
    SigV4Signature expectedSignature =
        SigV4Signer::Sign(resigned, {expected.accessKeyId, expected.secretKey}, *amzDate);
    if (expectedSignature.signedHeaders != signedHeaders)
        return refuse("SignedHeaders is not the sorted list " + expectedSignature.signedHeaders);
    if (!ConstantTimeEquals(expectedSignature.signature, signature))
        return refuse("signature does not match");
    return {true, {}};
}

}  // namespace Engine
