#include "Engine/Net/SigV4Signer.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

#include "Engine/Codec/Crypto.h"

namespace Engine {

namespace {

// The SHA-256 of nothing: most GET and DELETE requests carry no body.
constexpr std::string_view EMPTY_PAYLOAD_HASH =
    "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
constexpr char HEX_UPPER[] = "0123456789ABCDEF";

// The high bit of every byte of `word` that equals `c`, and of no other.
uint64_t BytesEqual(uint64_t word, unsigned char c) {
    constexpr uint64_t LOW7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t t = word ^ (0x0101010101010101ull * c);
    return ~(((t & LOW7) + LOW7) | t | LOW7);
}

// Whether a header value holds a tab or two spaces in a row, which its canonical form collapses:
// eight bytes at a time, as most values have neither.
bool HasRunOrTab(std::string_view value) {
    const char* p = value.data();
    std::size_t left = value.size();
    bool lastWasSpace = false;
    if constexpr (std::endian::native == std::endian::little) {
        for (; left >= 8; p += 8, left -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            const uint64_t spaces = BytesEqual(word, ' ');
            // Byte k + 1 of a little-endian word is the next character after byte k.
            if (BytesEqual(word, '\t') != 0 || (spaces & (spaces >> 8)) != 0 ||
                (lastWasSpace && (spaces & 0x80)))
                return true;
            lastWasSpace = (spaces >> 63) != 0;
        }
        // The rest as the last eight bytes, whose pairs with the bytes before were seen already.
        if (left > 0 && value.size() >= 8) {
            uint64_t word;
            std::memcpy(&word, value.data() + value.size() - 8, 8);
            const uint64_t spaces = BytesEqual(word, ' ');
            return BytesEqual(word, '\t') != 0 || (spaces & (spaces >> 8)) != 0;
        }
    }
    for (; left > 0; ++p, --left) {
        if (*p == '\t' || (*p == ' ' && lastWasSpace)) return true;
        lastWasSpace = *p == ' ';
    }
    return false;
}

// Grows `out` by at most `bound` bytes that `write` fills from the given position, returning
// where it stopped: one size check for a whole text instead of one per character.
template <typename Write>
void AppendBounded(std::string& out, std::size_t bound, Write write) {
    const std::size_t at = out.size();
    out.resize(at + bound);
    char* end = write(out.data() + at);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// A signature copies dozens of short names and values: those under 16 bytes go as two loads and
// two stores that may overlap, without a call.
char* Copy(char* p, std::string_view text) {
    const char* s = text.data();
    const std::size_t n = text.size();
    if (n >= 8 && n <= 16) {
        uint64_t head, tail;
        std::memcpy(&head, s, 8);
        std::memcpy(&tail, s + n - 8, 8);
        std::memcpy(p, &head, 8);
        std::memcpy(p + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        std::memcpy(&head, s, 4);
        std::memcpy(&tail, s + n - 4, 4);
        std::memcpy(p, &head, 4);
        std::memcpy(p + n - 4, &tail, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) p[i] = s[i];
    } else {
        std::memcpy(p, s, n);
    }
    return p + n;
}

constexpr std::size_t HEX_DIGEST_SIZE = 2 * std::tuple_size_v<Crypto::Digest>;

// Four bytes become eight hex digits in one word, so that what reads the digits next (a copy, a
// digest) finds them in whole words and not in pairs.
char* WriteHex(char* p, const Crypto::Digest& digest) {
    static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);
    for (std::size_t i = 0; i < digest.size(); i += 4) {
        uint64_t spread;
        if constexpr (std::endian::native == std::endian::little) {
            uint32_t four;
            std::memcpy(&four, digest.data() + i, 4);
            spread = four;
        } else {
            spread = uint64_t{digest[i]} | uint64_t{digest[i + 1]} << 8 | uint64_t{digest[i + 2]} << 16 |
                     uint64_t{digest[i + 3]} << 24;
        }
        // Byte k of the four to bits 16k..16k+7, then its high nibble to byte 2k, its low to 2k+1.
        spread = (spread | spread << 16) & 0x0000FFFF0000FFFFull;
        spread = (spread | spread << 8) & 0x00FF00FF00FF00FFull;
        uint64_t nibbles = ((spread >> 4) & 0x000F000F000F000Full) | ((spread & 0x000F000F000F000Full) << 8);
        // '0' + n, and 'a' - '0' - 10 more for n above 9; no byte carries into the next.
        const uint64_t above9 = ((nibbles + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
        uint64_t digits = nibbles + 0x3030303030303030ull + above9 * 0x27;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(p + 2 * i, &digits, 8);
        } else {
            for (std::size_t k = 0; k < 8; ++k) p[2 * i + k] = static_cast<char>(digits >> (8 * k));
        }
    }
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

// 'A' to 'Z' in each byte of the word to lower case; every other byte, high ones too, stays.
uint64_t LowerWord(uint64_t word) {
    constexpr uint64_t HIGH = 0x8080808080808080ull;
    const uint64_t low7 = word & ~HIGH;
    const uint64_t fromA = low7 + 0x3F3F3F3F3F3F3F3Full;  // high bit set from 'A' (0x41) up
    const uint64_t pastZ = low7 + 0x2525252525252525ull;  // and from past 'Z' (0x5A) up
    const uint64_t upper = fromA & ~pastZ & ~word & HIGH;
    return word | (upper >> 2);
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

uint64_t BigEndian(uint64_t bytes) {
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i) swapped = (swapped << 8) | ((bytes >> (8 * i)) & 0xFF);
        return swapped;
    }
    return bytes;
}

// The first eight bytes of a text as a number that orders as the texts do (shorter texts padded with
// zeros); texts with equal prefixes need a full comparison.
uint64_t SortPrefix(std::string_view text) {
    uint64_t prefix = 0;
    if (text.size() >= 8) {
        // One load, not a copy into a padded buffer read back at once (which stalls the load).
        std::memcpy(&prefix, text.data(), 8);
        return BigEndian(prefix);
    }
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return prefix;
}

// The texts of one signature are built in one buffer that each thread keeps, with room made for all
// of them at the start: views into it stay valid for the whole signature, and it is written through
// raw pointers without a check per byte. Texts that need no change (a value without runs of
// spaces, a query parameter of plain characters) are not copied at all but viewed where they are.
class Scratch {
public:
    struct HeaderLine {
        std::string_view name;   // lower case, in the buffer
        std::string_view value;  // trimmed, runs of spaces collapsed
        bool repeat = false;     // the same name as the line before it, once sorted
    };
    // Where a header line goes in the sorted order: by the name's first bytes, which order most
    // pairs without comparing texts, then by the whole name, then as sent, so that repeated names
    // keep their values' order.
    struct SortKey {
        uint64_t prefix = 0;
        uint32_t line = 0;
    };
    struct Param {
        std::string_view name, value;
    };

    static constexpr std::size_t INITIAL_CAPACITY = 4 * 1024;  // a request with its platform headers
    static constexpr std::size_t KEPT_CAPACITY = 16 * 1024;

    std::vector<HeaderLine> headers;
    std::vector<SortKey> sorted;
    std::vector<Param> params;

    // Room for `bound` bytes in all, taken by the texts that follow.
    void Reserve(std::size_t bound) {
        if (bound > m_buffer.size()) m_buffer.resize(std::max(bound, 2 * m_buffer.size()));
        m_next = m_buffer.data();
    }

    // Appends what `write` puts at the next free byte.
    template <typename Write>
    std::string_view Add(Write write) {
        char* start = m_next;
        m_next = write(start);
        return {start, static_cast<std::size_t>(m_next - start)};
    }

    std::string_view AddLower(std::string_view name) {
        return Add([&](char* p) {
            const std::size_t n = name.size();
            if (n < 8) {
                for (char c : name) *p++ = Lower(c);
                return p;
            }
            // A word at a time, the last one overlapping the one before.
            for (std::size_t i = 0;; i += 8) {
                const std::size_t at = std::min(i, n - 8);
                uint64_t word;
                std::memcpy(&word, name.data() + at, 8);
                word = LowerWord(word);
                std::memcpy(p + at, &word, 8);
                if (at == n - 8) break;
            }
            return p + n;
        });
    }

    // Trims the value and collapses inner runs of spaces into one.
    std::string_view CanonicalValue(std::string_view value) {
        while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
        while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
        // Most values have no run of spaces to collapse: they stay where they are.
        if (!HasRunOrTab(value)) return value;
        return Add([&](char* p) {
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

    // Plain characters are their own canonical form; anything else is re-encoded.
    std::string_view Normalised(std::string_view text) {
        bool plain = true;
        for (char c : text) plain &= IsUnreserved(static_cast<unsigned char>(c));
        if (plain) return text;
        return Add([&](char* p) { return WriteNormalised(p, text, false, false); });
    }

    // Splits the query into normalised parameters, sorted by name, then value. Needs
    // NormalisedBound(query) bytes of room.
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
                params.push_back({Normalised(name), Normalised(value)});
            }
            if (amp == std::string_view::npos) break;
            start = amp + 1;
        }
        std::sort(params.begin(), params.end(), [](const Param& a, const Param& b) {
            int byName = a.name.compare(b.name);
            return byName != 0 ? byName < 0 : a.value < b.value;
        });
    }

    std::size_t QuerySize() const {
        std::size_t size = 0;
        for (auto& p : params) size += p.name.size() + p.value.size() + 2;
        return size;
    }

    char* WriteQuery(char* p) const {
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (i > 0) *p++ = '&';
            p = Copy(p, params[i].name);
            *p++ = '=';
            p = Copy(p, params[i].value);
        }
        return p;
    }

    static Scratch& ForThisThread() {
        thread_local Scratch scratch;
        // One request with a huge header should not hold its memory for the thread's life.
        if (scratch.m_buffer.size() > KEPT_CAPACITY) std::string().swap(scratch.m_buffer);
        if (scratch.m_buffer.empty()) scratch.m_buffer.resize(INITIAL_CAPACITY);
        scratch.m_next = scratch.m_buffer.data();
        scratch.headers.clear();
        scratch.sorted.clear();
        scratch.params.clear();
        return scratch;
    }

private:
    std::string m_buffer;  // its size is the room
    char* m_next = nullptr;
};

// SipHash-2-4: a keyed hash, so that what the cache keeps of a secret tells nothing without the
// key, at a fraction of a SHA-256 of it.
class SecretHasher {
public:
    SecretHasher() {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(m_key), sizeof(m_key)) != 1) {
            ERR_clear_error();
            std::random_device device;
            for (uint64_t& k : m_key) k = (uint64_t{device()} << 32) ^ device();
        }
    }
    ~SecretHasher() { OPENSSL_cleanse(m_key, sizeof(m_key)); }
    SecretHasher(const SecretHasher&) = delete;
    SecretHasher& operator=(const SecretHasher&) = delete;

    uint64_t operator()(std::string_view text) const {
        uint64_t v0 = m_key[0] ^ 0x736f6d6570736575ull, v1 = m_key[1] ^ 0x646f72616e646f6dull;
        uint64_t v2 = m_key[0] ^ 0x6c7967656e657261ull, v3 = m_key[1] ^ 0x7465646279746573ull;
        auto round = [&] {
            v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
            v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
        };
        auto compress = [&](uint64_t m) {
            v3 ^= m;
            round();
            round();
            v0 ^= m;
        };
        const char* p = text.data();
        std::size_t left = text.size();
        for (; left >= 8; p += 8, left -= 8) {
            uint64_t m;
            std::memcpy(&m, p, 8);
            compress(m);
        }
        uint64_t last = uint64_t{text.size()} << 56;
        for (std::size_t i = 0; i < left; ++i) last |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        compress(last);
        v2 ^= 0xff;
        for (int i = 0; i < 4; ++i) round();
        return v0 ^ v1 ^ v2 ^ v3;
    }

private:
    uint64_t m_key[2];
};

// A signing key changes once a day per secret, region and service, and requests go to a few
// services (an API, a bucket) in turn. The last few keys stay ready, each as a prepared HMAC
// key; entries are found by a keyed hash of the secret, so the secret itself is not kept. One
// cache per thread: the loopback back end verifies on its own thread.
class SigningKeyCache {
public:
    static constexpr std::size_t SIZE = 16;

    const Crypto::HmacSha256Key& Get(std::string_view secret, std::string_view date, std::string_view region,
                                     std::string_view service) {
        const uint64_t secretHash = m_hasher(secret);
        Entry* leastRecent = &m_entries[0];
        for (Entry& e : m_entries) {
            // Entries of other secrets differ in the first comparison.
            if (e.lastUse != 0 && e.secretHash == secretHash && e.date == date && e.region == region &&
                e.service == service) {
                e.lastUse = ++m_uses;
                return e.key;
            }
            if (e.lastUse < leastRecent->lastUse) leastRecent = &e;
        }
        Entry& e = *leastRecent;
        e.key = Derive(secret, date, region, service);
        e.secretHash = secretHash;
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
        uint64_t secretHash = 0;
        std::string date, region, service;
        Crypto::HmacSha256Key key;
        uint64_t lastUse = 0;  // 0 for an empty entry
    };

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

    SecretHasher m_hasher;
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
    scratch.Reserve(NormalisedBound(query, false));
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
    const std::string_view date = amzDate.substr(0, 8);
    constexpr std::string_view TERMINATOR = "/aws4_request";
    const std::size_t scopeSize =
        date.size() + request.region.size() + request.service.size() + 2 + TERMINATOR.size();
    // Every header line, with the host and date the signer may add, as name, ':', value and '\n'.
    std::size_t headerTextSize = 4 + request.host.size() + 10 + amzDate.size() + 4;
    for (auto& [name, value] : request.headers) headerTextSize += name.size() + value.size() + 2;
    const std::size_t queryBound = NormalisedBound(request.query, false);
    const std::size_t canonicalBound = request.method.size() +
                                       CanonicalUriBound(request.service, request.path) + queryBound +
                                       2 * headerTextSize + HEX_DIGEST_SIZE + 8;
    const std::size_t toSignBound = ALGORITHM.size() + amzDate.size() + scopeSize + 3 + HEX_DIGEST_SIZE;
    const std::size_t authorizationBound =
        ALGORITHM.size() + keys.accessKeyId.size() + scopeSize + headerTextSize + HEX_DIGEST_SIZE + 64;

    Scratch& scratch = Scratch::ForThisThread();
    // Lower-case names and collapsed values, normalised parameters, then the three texts.
    scratch.Reserve(headerTextSize + queryBound + canonicalBound + toSignBound + authorizationBound);
    auto& lines = scratch.headers;
    bool hasHost = false, hasDate = false;
    for (auto& [name, value] : request.headers) {
        // Filled in place: a line built aside and copied in is read back before its stores land.
        Scratch::HeaderLine& line = lines.emplace_back();
        line.name = scratch.AddLower(name);
        hasHost |= line.name == "host";
        hasDate |= line.name == "x-amz-date";
        line.value = scratch.CanonicalValue(value);
    }
    if (!hasHost) {
        Scratch::HeaderLine& line = lines.emplace_back();
        line.name = "host";
        line.value = scratch.CanonicalValue(request.host);
    }
    if (!hasDate) {
        Scratch::HeaderLine& line = lines.emplace_back();
        line.name = "x-amz-date";
        line.value = amzDate;
    }
    // Repeated names sign as one line with their values joined by commas, in the order sent.
    auto& sorted = scratch.sorted;
    sorted.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        sorted[i] = {SortPrefix(lines[i].name), static_cast<uint32_t>(i)};
    std::sort(sorted.begin(), sorted.end(), [&](const Scratch::SortKey& a, const Scratch::SortKey& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        int byName = lines[a.line].name.compare(lines[b.line].name);
        return byName != 0 ? byName < 0 : a.line < b.line;
    });
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        lines[sorted[i].line].repeat = sorted[i].prefix == sorted[i - 1].prefix &&
                                       lines[sorted[i].line].name == lines[sorted[i - 1].line].name;
    }
    scratch.ParseQuery(request.query);

    std::string_view payloadHash = request.payloadHash;
    char bodyHash[HEX_DIGEST_SIZE];
    if (payloadHash.empty() && request.body.empty()) {
        payloadHash = EMPTY_PAYLOAD_HASH;
    } else if (payloadHash.empty()) {
        WriteHex(bodyHash, Crypto::Sha256(request.body));
        payloadHash = {bodyHash, sizeof(bodyHash)};
    }

    // The canonical request, with the signed header names inside it.
    std::string_view signedHeaders;
    const std::string_view canonical = scratch.Add([&](char* p) {
        p = Copy(p, request.method);
        *p++ = '\n';
        p = WriteCanonicalUri(p, request.service, request.path);
        *p++ = '\n';
        p = scratch.WriteQuery(p);
        *p++ = '\n';
        for (const Scratch::SortKey& key : sorted) {
            const Scratch::HeaderLine& line = lines[key.line];
            if (line.repeat) {
                p[-1] = ',';
            } else {
                p = Copy(p, line.name);
                *p++ = ':';
            }
            p = Copy(p, line.value);
            *p++ = '\n';
        }
        *p++ = '\n';
        char* names = p;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const Scratch::HeaderLine& line = lines[sorted[i].line];
            if (line.repeat) continue;
            if (i > 0) *p++ = ';';
            p = Copy(p, line.name);
        }
        signedHeaders = {names, static_cast<std::size_t>(p - names)};
        *p++ = '\n';
        return Copy(p, payloadHash);
    });
    const Crypto::Digest canonicalHash = Crypto::Sha256(canonical);

    std::string_view scope;
    const std::string_view toSign = scratch.Add([&](char* p) {
        p = Copy(p, ALGORITHM);
        *p++ = '\n';
        p = Copy(p, amzDate);
        *p++ = '\n';
        char* scopeStart = p;
        p = Copy(p, date);
        *p++ = '/';
        p = Copy(p, request.region);
        *p++ = '/';
        p = Copy(p, request.service);
        p = Copy(p, TERMINATOR);
        scope = {scopeStart, static_cast<std::size_t>(p - scopeStart)};
        *p++ = '\n';
        return WriteHex(p, canonicalHash);
    });

    const Crypto::HmacSha256Key& signingKey =
        SigningKeyCache::ForThisThread().Get(keys.secretKey, date, request.region, request.service);
    char signature[HEX_DIGEST_SIZE];
    WriteHex(signature, signingKey.Sign(toSign));

    const std::string_view authorization = scratch.Add([&](char* p) {
        p = Copy(p, ALGORITHM);
        p = Copy(p, " Credential=");
        p = Copy(p, keys.accessKeyId);
        *p++ = '/';
        p = Copy(p, scope);
        p = Copy(p, ", SignedHeaders=");
        p = Copy(p, signedHeaders);
        p = Copy(p, ", Signature=");
        return Copy(p, {signature, sizeof(signature)});
    });

    // Each is copied once into the caller's strings, which keep their room from the last signature.
    result.canonicalRequest.assign(canonical);
    result.stringToSign.assign(toSign);
    result.signedHeaders.assign(signedHeaders);
    result.signature.assign(signature, sizeof(signature));
    result.authorization.assign(authorization);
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
