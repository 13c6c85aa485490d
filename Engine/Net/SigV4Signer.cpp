#include "Engine/Net/SigV4Signer.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "Engine/Codec/Crypto.h"

namespace Engine {

namespace {

constexpr char HEX_LOWER[] = "0123456789abcdef";
// The SHA-256 of nothing: most GET and DELETE requests carry no body.
constexpr std::string_view EMPTY_PAYLOAD_HASH =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
constexpr char HEX_UPPER[] = "0123456789ABCDEF";

// Grows `out` by at most `bound` bytes that `write` fills from the given position, returning
// where it stopped: one size check for a whole text instead of one per character.
template <typename Write>
void AppendBounded(std::string& out, std::size_t bound, Write write) {
    const std::size_t at = out.size();
    out.resize(at + bound);
    char* end = write(out.data() + at);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char* Copy(char* p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

// Both hex digits of every byte value, for a digest's 32 lookups instead of 64.
constexpr std::array<char, 512> HEX_PAIRS = [] {
    std::array<char, 512> pairs{};
    for (int b = 0; b < 256; ++b) {
        pairs[2 * b] = HEX_LOWER[b >> 4];
        pairs[2 * b + 1] = HEX_LOWER[b & 0xF];
    }
    return pairs;
}();

constexpr std::size_t HEX_DIGEST_SIZE = 2 * std::tuple_size_v<Crypto::Digest>;

char* WriteHex(char* p, const Crypto::Digest& digest) {
    for (std::size_t i = 0; i < digest.size(); ++i) std::memcpy(p + 2 * i, &HEX_PAIRS[2 * digest[i]], 2);
    return p + HEX_DIGEST_SIZE;
}

void AppendHex(std::string& out, const Crypto::Digest& digest) {
    char hex[HEX_DIGEST_SIZE];
    WriteHex(hex, digest);
    out.append(hex, sizeof(hex));
}

std::string_view View(const Crypto::Digest& d) {
    return {reinterpret_cast<const char*>(d.data()), d.size()};
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::array<bool, 256> UNRESERVED = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '_' || c == '.' || c == '~';
    return table;
}();

bool IsUnreserved(unsigned char c) {
    return UNRESERVED[c];
}

// One byte as a canonical text carries it; `twice` encodes the escape again ("%2B" becomes "%252B").
char* WriteEncoded(char* p, unsigned char c, bool twice) {
    if (IsUnreserved(c)) {
        *p++ = static_cast<char>(c);
        return p;
    }
    *p++ = '%';
    if (twice) {
        *p++ = '2';
        *p++ = '5';
    }
    *p++ = HEX_UPPER[c >> 4];
    *p++ = HEX_UPPER[c & 0xF];
    return p;
}

std::size_t NormalisedBound(std::string_view text, bool twice) {
    return text.size() * (twice ? 5 : 3);
}

// Re-encodes text that arrived percent-encoded, so that equal texts compare equal however the
// sender chose to escape them: %XX escapes are undone, then every byte is encoded afresh. A '%'
// not followed by two hex digits stands for itself. Writes at most NormalisedBound bytes.
char* WriteNormalised(char* p, std::string_view text, bool twice, bool keepSlash) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '/' && keepSlash) {
            *p++ = '/';
            continue;
        }
        if (c == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                c = static_cast<unsigned char>(hi * 16 + lo);
                i += 2;
            }
        }
        p = WriteEncoded(p, c, twice);
    }
    return p;
}

// S3 signs the path as encoded once; every other service signs the encoded path encoded again.
bool EncodesPathTwice(std::string_view service) {
    return service != "s3";
}

std::size_t CanonicalUriBound(std::string_view service, std::string_view path) {
    return path.empty() ? 1 : NormalisedBound(path, EncodesPathTwice(service));
}

char* WriteCanonicalUri(char* p, std::string_view service, std::string_view path) {
    if (path.empty()) {
        *p++ = '/';
        return p;
    }
    return WriteNormalised(p, path, EncodesPathTwice(service), true);
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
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

// The first eight bytes of a text as a number that orders as the texts do (shorter texts padded with
// zeros); texts with equal prefixes need a full comparison.
uint64_t SortPrefix(std::string_view text) {
    unsigned char bytes[8] = {};
    std::memcpy(bytes, text.data(), std::min<std::size_t>(text.size(), 8));
    uint64_t prefix = 0;
    for (unsigned char b : bytes) prefix = (prefix << 8) | b;
    return prefix;
}

// The texts of one signature are built in one buffer that each thread keeps: after the first few
// requests signing allocates nothing but the strings it returns, and nothing at all when the
// caller's signature already has room for them. The buffer is written through raw pointers within
// a bound reserved beforehand, so that it is neither cleared nor checked byte by byte.
class Scratch {
public:
    struct Range {
        uint32_t offset = 0, size = 0;
    };
    struct HeaderLine {
        Range name, value;
        bool repeat = false;  // the same name as the line before it, once sorted
    };
    // Where a header line goes in the sorted order: by the name's first bytes, which order most
    // pairs without comparing texts, then by the whole name, then as sent, so that repeated names
    // keep their values' order.
    struct SortKey {
        uint64_t prefix = 0;
        uint32_t line = 0;
    };
    struct Param {
        Range name, value;
    };

    static constexpr std::size_t INITIAL_CAPACITY = 4 * 1024;  // a request with its platform headers
    static constexpr std::size_t KEPT_CAPACITY = 16 * 1024;

    std::vector<HeaderLine> headers;
    std::vector<SortKey> sorted;
    std::vector<Param> params;

    std::string_view Text(Range r) const { return {m_buffer.data() + r.offset, r.size}; }

    // Appends what `write` puts at the given position, at most `bound` bytes.
    template <typename Write>
    Range Add(std::size_t bound, Write write) {
        if (m_used + bound > m_buffer.size()) m_buffer.resize(std::max(m_used + bound, 2 * m_buffer.size()));
        char* start = m_buffer.data() + m_used;
        char* end = write(start);
        const Range added{static_cast<uint32_t>(m_used), static_cast<uint32_t>(end - start)};
        m_used += added.size;
        return added;
    }

    Range AddText(std::string_view text) {
        return Add(text.size(), [&](char* p) { return Copy(p, text); });
    }

    Range AddLower(std::string_view name) {
        return Add(name.size(), [&](char* p) {
            for (char c : name) *p++ = Lower(c);
            return p;
        });
    }

    // Trims the value and collapses inner runs of spaces into one.
    Range AddCanonicalValue(std::string_view value) {
        while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
        while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
        return Add(value.size(), [&](char* p) {
            // Most values have no run of spaces to collapse: copy them whole.
            const bool runs = value.find("  ") != std::string_view::npos ||
                              std::memchr(value.data(), '\t', value.size()) != nullptr;
            if (!runs) return Copy(p, value);
            bool pendingSpace = false;
            for (char c : value) {
                if (IsSpace(c)) {
                    pendingSpace = true;
                    continue;
                }
                if (pendingSpace) *p++ = ' ';
                pendingSpace = false;
                *p++ = c;
            }
            return p;
        });
    }

    Range AddNormalised(std::string_view text) {
        return Add(NormalisedBound(text, false),
                   [&](char* p) { return WriteNormalised(p, text, false, false); });
    }

    // Splits the query into normalised parameters, sorted by name, then value.
    void ParseQuery(std::string_view query) {
        params.clear();
        std::size_t start = 0;
        while (start <= query.size()) {
            std::size_t amp = query.find('&', start);
            std::string_view part =
                query.substr(start, amp == std::string_view::npos ? query.npos : amp - start);
            if (!part.empty()) {
                std::size_t eq = part.find('=');
                std::string_view name = part.substr(0, eq);
                std::string_view value =
                    eq == std::string_view::npos ? std::string_view{} : part.substr(eq + 1);
                Param p;
                p.name = AddNormalised(name);
                p.value = AddNormalised(value);
                params.push_back(p);
            }
            if (amp == std::string_view::npos) break;
            start = amp + 1;
        }
        std::sort(params.begin(), params.end(), [this](const Param& a, const Param& b) {
            int byName = Text(a.name).compare(Text(b.name));
            return byName != 0 ? byName < 0 : Text(a.value) < Text(b.value);
        });
    }

    std::size_t QuerySize() const {
        std::size_t size = 0;
        for (auto& p : params) size += p.name.size + p.value.size + 2;
        return size;
    }

    char* WriteQuery(char* p) const {
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (i > 0) *p++ = '&';
            p = Copy(p, Text(params[i].name));
            *p++ = '=';
            p = Copy(p, Text(params[i].value));
        }
        return p;
    }

    static Scratch& ForThisThread() {
        thread_local Scratch scratch;
        // One request with a huge header should not hold its memory for the thread's life.
        if (scratch.m_buffer.size() > KEPT_CAPACITY) std::string().swap(scratch.m_buffer);
        if (scratch.m_buffer.empty()) scratch.m_buffer.resize(INITIAL_CAPACITY);
        scratch.m_used = 0;
        scratch.headers.clear();
        scratch.sorted.clear();
        scratch.params.clear();
        return scratch;
    }

private:
    std::string m_buffer;  // its size is the room; the first m_used bytes are this signature's
    std::size_t m_used = 0;
};

// A signing key changes once a day per secret, region and service, and requests go to a few
// services (an API, a bucket) in turn. The last few keys stay ready, each as a prepared HMAC
// key; entries are found by a hash of the secret, so the secret itself is not kept. One cache
// per thread: the loopback back end verifies on its own thread.
class SigningKeyCache {
public:
    static constexpr std::size_t SIZE = 16;

    const Crypto::HmacSha256Key& Get(std::string_view secret, std::string_view date, std::string_view region,
                                     std::string_view service) {
        const Crypto::Digest secretHash = Crypto::Sha256(secret);
        const uint64_t tag = Tag(secretHash, date, region, service);
        Entry* leastRecent = &m_entries[0];
        for (Entry& e : m_entries) {
            if (e.lastUse != 0 && e.tag == tag && e.date == date && e.service == service &&
                e.region == region && e.secretHash == secretHash) {
                e.lastUse = ++m_uses;
                return e.key;
            }
            if (e.lastUse < leastRecent->lastUse) leastRecent = &e;
        }
        Entry& e = *leastRecent;
        e.key = Derive(secret, date, region, service);
        e.secretHash = secretHash;
        e.tag = tag;
        e.date = date;
        e.region = region;
        e.service = service;
        e.lastUse = ++m_uses;
        return e.key;
    }

    static SigningKeyCache& ForThisThread() {
        thread_local SigningKeyCache cache;
        return cache;
    }

private:
    struct Entry {
        Crypto::Digest secretHash{};
        std::string date, region, service;
        Crypto::HmacSha256Key key;
        uint64_t tag = 0;      // a hash of the rest, so that most misses cost one comparison
        uint64_t lastUse = 0;  // 0 for an empty entry
    };

    static uint64_t Tag(const Crypto::Digest& secretHash, std::string_view date, std::string_view region,
                        std::string_view service) {
        uint64_t hash = 0;
        std::memcpy(&hash, secretHash.data(), sizeof(hash));
        for (std::string_view part : {date, region, service}) {
            for (char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
            hash = (hash ^ 0xFF) * 0x100000001b3ull;
        }
        return hash;
    }

    static Crypto::HmacSha256Key Derive(std::string_view secret, std::string_view date,
                                        std::string_view region, std::string_view service) {
        std::string first;
        first.reserve(4 + secret.size());
        first.append("AWS4").append(secret);
        Crypto::Digest key = Crypto::HmacSha256(first, date);
        OPENSSL_cleanse(first.data(), first.size());
        key = Crypto::HmacSha256(View(key), region);
        key = Crypto::HmacSha256(View(key), service);
        key = Crypto::HmacSha256(View(key), "aws4_request");
        Crypto::HmacSha256Key prepared(View(key));
        OPENSSL_cleanse(key.data(), key.size());
        return prepared;
    }

    std::array<Entry, SIZE> m_entries;
    uint64_t m_uses = 0;
};

}  // namespace

std::string SigV4Signer::UriEncode(std::string_view text, bool keepSlash) {
    std::string out;
    AppendBounded(out, 3 * text.size(), [&](char* p) {
        for (char ch : text) {
            if (keepSlash && ch == '/')
                *p++ = '/';
            else
                p = WriteEncoded(p, static_cast<unsigned char>(ch), false);
        }
        return p;
    });
    return out;
}

std::string SigV4Signer::HexSha256(std::string_view data) {
    std::string out;
    out.reserve(HEX_DIGEST_SIZE);
    AppendHex(out, Crypto::Sha256(data));
    return out;
}

std::string SigV4Signer::CanonicalUri(std::string_view service, std::string_view path) {
    std::string out;
    AppendBounded(out, CanonicalUriBound(service, path),
                  [&](char* p) { return WriteCanonicalUri(p, service, path); });
    return out;
}

std::string SigV4Signer::CanonicalQuery(std::string_view query) {
    Scratch& scratch = Scratch::ForThisThread();
    scratch.ParseQuery(query);
    std::string out;
    AppendBounded(out, scratch.QuerySize(), [&](char* p) { return scratch.WriteQuery(p); });
    return out;
}

SigV4Signature SigV4Signer::Sign(const SigV4Request& request, const SigV4Keys& keys,
                                 std::string_view amzDate) {
    SigV4Signature result;
    Sign(request, keys, amzDate, result);
    return result;
}

void SigV4Signer::Sign(const SigV4Request& request, const SigV4Keys& keys, std::string_view amzDate,
                       SigV4Signature& result) {
    Scratch& scratch = Scratch::ForThisThread();
    auto& unsorted = scratch.headers;
    bool hasHost = false, hasDate = false;
    for (auto& [name, value] : request.headers) {
        Scratch::HeaderLine line;
        line.name = scratch.AddLower(name);
        const std::string_view lower = scratch.Text(line.name);
        hasHost |= lower == "host";
        hasDate |= lower == "x-amz-date";
        line.value = scratch.AddCanonicalValue(value);
        unsorted.push_back(line);
    }
    if (!hasHost) unsorted.push_back({scratch.AddText("host"), scratch.AddCanonicalValue(request.host)});
    if (!hasDate) unsorted.push_back({scratch.AddText("x-amz-date"), scratch.AddText(amzDate)});
    // Repeated names sign as one line with their values joined by commas, in the order sent.
    auto& sorted = scratch.sorted;
    for (std::size_t i = 0; i < unsorted.size(); ++i)
        sorted.push_back({SortPrefix(scratch.Text(unsorted[i].name)), static_cast<uint32_t>(i)});
    auto nameOf = [&](const Scratch::SortKey& key) { return scratch.Text(unsorted[key.line].name); };
    std::sort(sorted.begin(), sorted.end(), [&](const Scratch::SortKey& a, const Scratch::SortKey& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        int byName = nameOf(a).compare(nameOf(b));
        return byName != 0 ? byName < 0 : a.line < b.line;
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        unsorted[sorted[i].line].repeat =
            sorted[i].prefix == sorted[i - 1].prefix && nameOf(sorted[i]) == nameOf(sorted[i - 1]);
    }
    scratch.ParseQuery(request.query);

    std::size_t headerTextSize = 0;
    for (auto& line : unsorted) headerTextSize += line.name.size + line.value.size + 2;
    std::string_view payloadHash = request.payloadHash;
    char bodyHash[HEX_DIGEST_SIZE];
    if (payloadHash.empty() && request.body.empty()) {
        payloadHash = EMPTY_PAYLOAD_HASH;
    } else if (payloadHash.empty()) {
        WriteHex(bodyHash, Crypto::Sha256(request.body));
        payloadHash = {bodyHash, sizeof(bodyHash)};
    }

    // The canonical request, with the signed header names inside it.
    std::size_t namesAt = 0, namesSize = 0;
    const Scratch::Range canonical =
        scratch.Add(request.method.size() + CanonicalUriBound(request.service, request.path) +
                        scratch.QuerySize() + 2 * headerTextSize + payloadHash.size() + 8,
                    [&](char* p) {
                        char* const begin = p;
                        p = Copy(p, request.method);
                        *p++ = '\n';
                        p = WriteCanonicalUri(p, request.service, request.path);
                        *p++ = '\n';
                        p = scratch.WriteQuery(p);
                        *p++ = '\n';
                        for (const Scratch::SortKey& key : sorted) {
                            const Scratch::HeaderLine& line = unsorted[key.line];
                            if (line.repeat) {
                                p[-1] = ',';
                            } else {
                                p = Copy(p, scratch.Text(line.name));
                                *p++ = ':';
                            }
                            p = Copy(p, scratch.Text(line.value));
                            *p++ = '\n';
                        }
                        *p++ = '\n';
                        char* names = p;
                        for (std::size_t i = 0; i < sorted.size(); ++i) {
                            const Scratch::HeaderLine& line = unsorted[sorted[i].line];
                            if (line.repeat) continue;
                            if (i > 0) *p++ = ';';
                            p = Copy(p, scratch.Text(line.name));
                        }
                        namesAt = static_cast<std::size_t>(names - begin);
                        namesSize = static_cast<std::size_t>(p - names);
                        *p++ = '\n';
                        return Copy(p, payloadHash);
                    });
    // Ranges, not views: the buffer may move as it grows.
    const Scratch::Range signedHeaders{static_cast<uint32_t>(canonical.offset + namesAt),
                                       static_cast<uint32_t>(namesSize)};
    const Crypto::Digest canonicalHash = Crypto::Sha256(scratch.Text(canonical));

    const std::string_view date = amzDate.substr(0, 8);
    constexpr std::string_view TERMINATOR = "/aws4_request";
    const std::size_t scopeSize =
        date.size() + request.region.size() + request.service.size() + 2 + TERMINATOR.size();
    const Scratch::Range toSign =
        scratch.Add(ALGORITHM.size() + amzDate.size() + scopeSize + 3 + HEX_DIGEST_SIZE, [&](char* p) {
            p = Copy(p, ALGORITHM);
            *p++ = '\n';
            p = Copy(p, amzDate);
            *p++ = '\n';
            p = Copy(p, date);
            *p++ = '/';
            p = Copy(p, request.region);
            *p++ = '/';
            p = Copy(p, request.service);
            p = Copy(p, TERMINATOR);
            *p++ = '\n';
            return WriteHex(p, canonicalHash);
        });
    const Scratch::Range scope{static_cast<uint32_t>(toSign.offset + ALGORITHM.size() + amzDate.size() + 2),
                               static_cast<uint32_t>(scopeSize)};

    const Crypto::HmacSha256Key& signingKey =
        SigningKeyCache::ForThisThread().Get(keys.secretKey, date, request.region, request.service);
    char signature[HEX_DIGEST_SIZE];
    WriteHex(signature, signingKey.Sign(scratch.Text(toSign)));

    constexpr std::string_view CREDENTIAL = " Credential=", SIGNED_HEADERS = ", SignedHeaders=",
                               SIGNATURE = ", Signature=";
    const Scratch::Range authorization =
        scratch.Add(ALGORITHM.size() + CREDENTIAL.size() + keys.accessKeyId.size() + 1 + scope.size +
                        SIGNED_HEADERS.size() + signedHeaders.size + SIGNATURE.size() + sizeof(signature),
                    [&](char* p) {
                        p = Copy(p, ALGORITHM);
                        p = Copy(p, CREDENTIAL);
                        p = Copy(p, keys.accessKeyId);
                        *p++ = '/';
                        p = Copy(p, scratch.Text(scope));
                        p = Copy(p, SIGNED_HEADERS);
                        p = Copy(p, scratch.Text(signedHeaders));
                        p = Copy(p, SIGNATURE);
                        return Copy(p, {signature, sizeof(signature)});
                    });

    // Each is copied once into the caller's strings, which keep their room from the last signature.
    result.canonicalRequest.assign(scratch.Text(canonical));
    result.stringToSign.assign(scratch.Text(toSign));
    result.signedHeaders.assign(scratch.Text(signedHeaders));
    result.signature.assign(signature, sizeof(signature));
    result.authorization.assign(scratch.Text(authorization));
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
