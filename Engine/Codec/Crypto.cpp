/*
 * Encrypts and decrypts in CBC mode with AES, Triple DES and DES, computes SHA-256 and
 * HMAC-SHA-256, and converts bytes to hex and Base64. The public cipher functions go through a
 * helper per algorithm that checks the key length and picks a cipher from the shared Library, then
 * through RunCipher, which does the rest. Failures are logged and come back as an empty optional.
 * The hashing side builds on Sha256Stream, whose state can be copied midway; HmacSha256Key relies
 * on that to reuse a key it has already absorbed.
 */
#include "Engine/Codec/Crypto.h"

#include <climits>
#include <cstring>
#include <new>
#include <string>

// SHA-256 goes through OpenSSL's low-level interface, marked deprecated since 3.0: its context is a
// plain struct that can be copied, where every EVP digest context is a heap object that costs a
// fetch or an allocation per use. It runs the same assembly as EVP.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/sha.h>

#include "Engine/Core/Log.h"

namespace Engine::Crypto {
namespace {

// The text of OpenSSL's latest queued error, and an empty queue afterwards: a stale error left
// there would be reported later by whatever else in the process uses OpenSSL.
std::string TakeOpenSslError() {
    const char* data = nullptr;
    int flags = 0;
    unsigned long code = ERR_peek_last_error_data(&data, &flags);
    std::string text;
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof(buffer));
        text = buffer;
        // The added text says which file or name was involved, often the more useful part.
        if (data && *data && (flags & ERR_TXT_STRING)) text += std::string(": ") + data;
    }
    // Clear only after the text is copied, since data points into the queue's own entry.
    ERR_clear_error();
    return text;
}

void Fail(const std::string& message) {
    Debug::LogError(message);
}

// For a failed OpenSSL call: adds its reason, and empties the queue.
void FailInOpenSsl(std::string message) {
    std::string detail = TakeOpenSslError();
    if (!detail.empty()) message += " (" + detail + ")";
    Debug::LogError(message);
}

// A library context of our own with the "default" and "legacy" providers, made once. Keeping
// it separate leaves the process-wide default context as other code (curl's TLS) expects it.
class Library {
public:
    // Built on first use, and the language makes that initialization happen once even when threads
    // race for it. Callers only read from it afterwards.
    static const Library& Get() {
        static const Library library;
        return library;
    }

    const EVP_CIPHER* aes128 = nullptr;
    const EVP_CIPHER* aes192 = nullptr;
    const EVP_CIPHER* aes256 = nullptr;
    const EVP_CIPHER* tripleDes = nullptr;
    const EVP_CIPHER* des = nullptr;
    // Why a cipher pointer is null, kept as text so that each failing call can log it:
    // defaultError covers AES and Triple DES, legacyError covers single DES.
    std::string defaultError;
    std::string legacyError;

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

private:
    // Nothing is logged here; failures are stored for the first caller that needs the missing
    // cipher. The two providers are loaded independently, so a machine without the legacy one
    // loses only single DES.
    Library() {
        m_context = OSSL_LIB_CTX_new();
        if (!m_context) {
            defaultError = "cannot make an OpenSSL library context (" + TakeOpenSslError() + ")";
            legacyError = defaultError;
            return;
        }
        m_default = OSSL_PROVIDER_load(m_context, "default");
        if (!m_default) {
            defaultError = "cannot load OpenSSL's default provider (" + TakeOpenSslError() + ")";
        } else {
            aes128 = Fetch("AES-128-CBC");
            aes192 = Fetch("AES-192-CBC");
            aes256 = Fetch("AES-256-CBC");
            tripleDes = Fetch("DES-EDE3-CBC");
            // One missing cipher sets the error but leaves the others usable, because the callers
            // test the pointer they need and not this text.
            if (!aes128 || !aes192 || !aes256 || !tripleDes) {
                defaultError =
                    "OpenSSL's default provider lacks AES or Triple DES (" + TakeOpenSslError() + ")";
            }
        }
        m_legacy = OSSL_PROVIDER_load(m_context, "legacy");
        if (!m_legacy) {
            legacyError = "single DES needs OpenSSL's legacy provider, which could not be loaded (" +
                          TakeOpenSslError() +
                          "); install it or point OPENSSL_MODULES at the folder that holds legacy.so";
        } else {
            des = Fetch("DES-CBC");
            if (!des) legacyError = "OpenSSL's legacy provider has no DES-CBC (" + TakeOpenSslError() + ")";
        }
    }

    // Release runs in reverse order of creation: ciphers, then the providers they came from, then
    // the context that holds both. Ciphers that were not fetched are null, which EVP_CIPHER_free
    // accepts.
    ~Library() {
        for (const EVP_CIPHER* cipher : {aes128, aes192, aes256, tripleDes, des}) {
            EVP_CIPHER_free(const_cast<EVP_CIPHER*>(cipher));
        }
        if (m_legacy) OSSL_PROVIDER_unload(m_legacy);
        if (m_default) OSSL_PROVIDER_unload(m_default);
        OSSL_LIB_CTX_free(m_context);
    }

    // Returns a reference this object owns, or null with the reason left in OpenSSL's queue for
    // TakeOpenSslError.
    const EVP_CIPHER* Fetch(const char* name) { return EVP_CIPHER_fetch(m_context, name, nullptr); }

    OSSL_LIB_CTX* m_context = nullptr;
    OSSL_PROVIDER* m_default = nullptr;
    OSSL_PROVIDER* m_legacy = nullptr;
};

// Runs one whole message through a cipher with OpenSSL's default block padding. The key length
// must already be checked by the caller: OpenSSL gets only a pointer and reads as many bytes as
// the cipher needs.
std::optional<Bytes> RunCipher(const char* name, const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                               std::span<const uint8_t> iv, std::span<const uint8_t> input, bool encrypt) {
    const std::string what = std::string("Crypto: ") + name + (encrypt ? " encrypt: " : " decrypt: ");
    const auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    if (iv.size() != block) {
        Fail(what + "the IV must be " + std::to_string(block) + " bytes, got " + std::to_string(iv.size()));
        return std::nullopt;
    }
    // Padding adds at least one byte, so even an empty message encrypts to one full block; empty
    // ciphertext is therefore invalid.
    if (!encrypt && (input.empty() || input.size() % block != 0)) {
        Fail(what + "the ciphertext (" + std::to_string(input.size()) + " bytes) is not a whole number of " +
             std::to_string(block) + "-byte blocks");
        return std::nullopt;
    }
    // OpenSSL takes and returns lengths as int. The margin of two blocks keeps the padded output
    // within that range as well as the input.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - 2 * block) {
        Fail(what + "the input is too large");
        return std::nullopt;
    }

    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) {
        FailInOpenSsl(what + "out of memory");
        return std::nullopt;
    }
    // Padding adds at most one block, so this is enough for either direction; the real length is
    // set at the end.
    Bytes out(input.size() + block);
    int written = 0;
    int last = 0;
    bool ok = EVP_CipherInit_ex2(context, cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1;
    // An empty plaintext skips this step, and the final call alone writes the padding block.
    if (ok && !input.empty()) {
        ok = EVP_CipherUpdate(context, out.data(), &written, input.data(), static_cast<int>(input.size())) ==
             1;
    }
    // Encrypting, this writes the last padded block after what Update produced; decrypting, it
    // checks the padding and strips it.
    bool finished = ok && EVP_CipherFinal_ex(context, out.data() + written, &last) == 1;
    // Freed before the results are examined, so that no return below leaks it. The error queue is
    // separate from the context and still holds the reason.
    EVP_CIPHER_CTX_free(context);
    if (!ok) {
        FailInOpenSsl(what + "the cipher could not start");
        return std::nullopt;
    }
    if (!finished) {
        FailInOpenSsl(what + (encrypt ? std::string("the cipher failed")
                                      : std::string("bad padding (a wrong key or IV, or damaged data)")));
        return std::nullopt;
    }
    // Encrypting 20 bytes with AES, Update writes 16 and the final call another 16, so the 36-byte
    // buffer shrinks to 32.
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

// Null means either a bad key size or a cipher that could not be fetched. Aes rules out the first
// beforehand, so it can report defaultError for a null.
const EVP_CIPHER* AesFor(std::span<const uint8_t> key) {
    const Library& lib = Library::Get();
    switch (key.size()) {
        case 16:
            return lib.aes128;
        case 24:
            return lib.aes192;
        case 32:
            return lib.aes256;
        default:
            return nullptr;
    }
}

std::optional<Bytes> Aes(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> input, bool encrypt) {
    const char* mode = encrypt ? "encrypt" : "decrypt";
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        Fail(std::string("Crypto: AES-CBC ") + mode + ": the key must be 16, 24 or 32 bytes, got " +
             std::to_string(key.size()));
        return std::nullopt;
    }
    const EVP_CIPHER* cipher = AesFor(key);
    if (!cipher) {
        Fail(std::string("Crypto: AES-CBC ") + mode + ": " + Library::Get().defaultError);
        return std::nullopt;
    }
    return RunCipher("AES-CBC", cipher, key, iv, input, encrypt);
}

std::optional<Bytes> TripleDes(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                               std::span<const uint8_t> input, bool encrypt) {
    const char* mode = encrypt ? "encrypt" : "decrypt";
    if (key.size() != 16 && key.size() != 24) {
        Fail(std::string("Crypto: Triple DES-CBC ") + mode + ": the key must be 16 or 24 bytes, got " +
             std::to_string(key.size()));
        return std::nullopt;
    }
    const EVP_CIPHER* cipher = Library::Get().tripleDes;
    if (!cipher) {
        Fail(std::string("Crypto: Triple DES-CBC ") + mode + ": " + Library::Get().defaultError);
        return std::nullopt;
    }
    // Two-key Triple DES is three-key with K3 = K1.
    uint8_t full[24];
    std::memcpy(full, key.data(), 16);
    std::memcpy(full + 16, key.size() == 24 ? key.data() + 16 : key.data(), 8);
    auto result = RunCipher("Triple DES-CBC", cipher, full, iv, input, encrypt);
    // The copy of the key is wiped once the cipher is done with it. OPENSSL_cleanse is used
    // because a compiler may drop a plain memset on a buffer that is not read again.
    OPENSSL_cleanse(full, sizeof(full));
    return result;
}

std::optional<Bytes> Des(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> input, bool encrypt) {
    const char* mode = encrypt ? "encrypt" : "decrypt";
    if (key.size() != 8) {
        Fail(std::string("Crypto: DES-CBC ") + mode + ": the key must be 8 bytes, got " +
             std::to_string(key.size()));
        return std::nullopt;
    }
    // DES comes from the legacy provider, so a null here is explained by legacyError, unlike the
    // other two algorithms.
    const EVP_CIPHER* cipher = Library::Get().des;
    if (!cipher) {
        Fail(std::string("Crypto: DES-CBC ") + mode + ": " + Library::Get().legacyError);
        return std::nullopt;
    }
    return RunCipher("DES-CBC", cipher, key, iv, input, encrypt);
}

// A view without a copy: the text must outlive the span.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

constexpr char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts BASE64 at compile time: 'A' maps to 0 and '/' to 63, and every other byte, '=' included,
// stays -1. Indexing by unsigned char keeps bytes above 127 from becoming negative indexes.
constexpr std::array<int8_t, 256> MakeBase64Table() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(BASE64[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> BASE64_VALUE = MakeBase64Table();

// Logs and returns the empty result in one step, so that the decoder can return it directly.
std::optional<Bytes> Base64Error(const std::string& reason) {
    Debug::LogError("Crypto: Base64 decode: " + reason);
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> plain) {
    return Aes(key, iv, plain, true);
}

std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher) {
    return Aes(key, iv, cipher, false);
}

std::optional<Bytes> TripleDesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> plain) {
    return TripleDes(key, iv, plain, true);
}

std::optional<Bytes> TripleDesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> cipher) {
    return TripleDes(key, iv, cipher, false);
}

std::optional<Bytes> DesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> plain) {
    return Des(key, iv, plain, true);
}

std::optional<Bytes> DesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher) {
    return Des(key, iv, cipher, false);
}

namespace {

// The context lives in raw bytes inside the stream. If OpenSSL's struct outgrew these limits, the
// build would stop here instead of the constructor writing past the buffer.
static_assert(sizeof(SHA256_CTX) <= 112 && alignof(SHA256_CTX) <= 8, "Sha256Stream::m_state is too small");

// Reaches the context that the constructor placed in the byte array. The launder is needed because
// a pointer to the bytes does not by itself count as a pointer to the object created in them.
SHA256_CTX* Context(unsigned char* state) {
    return std::launder(reinterpret_cast<SHA256_CTX*>(state));
}

const SHA256_CTX* Context(const unsigned char* state) {
    return std::launder(reinterpret_cast<const SHA256_CTX*>(state));
}

constexpr std::size_t HMAC_BLOCK = SHA256_CBLOCK;

}  // namespace

Sha256Stream::Sha256Stream() {
    // Placement new starts the context's lifetime in m_state before OpenSSL fills it in; the other
    // methods depend on that.
    SHA256_Init(new (m_state) SHA256_CTX);
}

Sha256Stream& Sha256Stream::Update(std::span<const uint8_t> data) {
    // An empty span may hold a null pointer, so it never reaches OpenSSL.
    if (!data.empty()) SHA256_Update(Context(m_state), data.data(), data.size());
    return *this;
}

Sha256Stream& Sha256Stream::Update(std::string_view data) {
    return Update(AsBytes(data));
}

// Finishing pads and alters the context, so it is done on a copy. The stream can take more data
// afterwards, and calling this twice gives the same digest.
Digest Sha256Stream::Final() const {
    SHA256_CTX copy = *Context(m_state);
    Digest digest{};
    SHA256_Final(digest.data(), &copy);
    return digest;
}

HmacSha256Key::HmacSha256Key() : HmacSha256Key(std::span<const uint8_t>{}) {}

// Prepares both halves of HMAC, H(key ^ 0x5c.., H(key ^ 0x36.., data)), up to the point where the
// data begins. Each pad fills exactly one SHA-256 block, so that work is done once per key and not
// for each message.
HmacSha256Key::HmacSha256Key(std::span<const uint8_t> key) {
    // A key longer than the block is replaced by its hash; a shorter one is padded with zeros.
    uint8_t block[HMAC_BLOCK] = {};
    if (key.size() > HMAC_BLOCK) {
        Digest hashed = Sha256Stream().Update(key).Final();
        std::memcpy(block, hashed.data(), hashed.size());
        // A hashed key serves as the key itself from here on, so it is wiped like the other
        // copies.
        OPENSSL_cleanse(hashed.data(), hashed.size());
    } else if (!key.empty()) {
        std::memcpy(block, key.data(), key.size());
    }
    uint8_t pad[HMAC_BLOCK];
    for (std::size_t i = 0; i < HMAC_BLOCK; ++i) pad[i] = block[i] ^ 0x36;
    m_inner.Update(pad);
    for (std::size_t i = 0; i < HMAC_BLOCK; ++i) pad[i] = block[i] ^ 0x5c;
    m_outer.Update(pad);
    OPENSSL_cleanse(block, sizeof(block));
    OPENSSL_cleanse(pad, sizeof(pad));
}

HmacSha256Key::HmacSha256Key(std::string_view key) : HmacSha256Key(AsBytes(key)) {}

HmacSha256Key::~HmacSha256Key() {
    // The two states are enough to sign with even without the original key, so they are wiped as a
    // key would be.
    OPENSSL_cleanse(this, sizeof(*this));
}

// Works on copies of the prepared states, so one key object can sign many messages, each starting
// from the same point.
Digest HmacSha256Key::Sign(std::span<const uint8_t> data) const {
    Sha256Stream inner = m_inner;
    const Digest innerDigest = inner.Update(data).Final();
    Sha256Stream outer = m_outer;
    return outer.Update(innerDigest).Final();
}

Digest HmacSha256Key::Sign(std::string_view data) const {
    return Sign(AsBytes(data));
}

Digest Sha256(std::span<const uint8_t> data) {
    return Sha256Stream().Update(data).Final();
}

Digest Sha256(std::string_view data) {
    return Sha256(AsBytes(data));
}

Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    return HmacSha256Key(key).Sign(data);
}

Digest HmacSha256(std::string_view key, std::string_view data) {
    return HmacSha256(AsBytes(key), AsBytes(data));
}

std::string HexLower(std::span<const uint8_t> data) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out(data.size() * 2, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        // High half first: 0xAF becomes "af".
        out[2 * i] = HEX[data[i] >> 4];
        out[2 * i + 1] = HEX[data[i] & 0xF];
    }
    return out;
}

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit digits: "Man" is 0x4D616E, giving 19, 22,
        // 5, 46, or "TWFu".
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += BASE64[(v >> 18) & 63];
        out += BASE64[(v >> 12) & 63];
        out += BASE64[(v >> 6) & 63];
        out += BASE64[v & 63];
    }
    // One or two bytes may be left over. Their missing bits count as zero and '=' fills the group:
    // "M" gives 19, 16 and so "TQ==", while "Ma" gives "TWE=".
    std::size_t rest = data.size() - i;
    if (rest == 1) {
        uint32_t v = uint32_t{data[i]} << 16;
        out += BASE64[(v >> 18) & 63];
        out += BASE64[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
        out += BASE64[(v >> 18) & 63];
        out += BASE64[(v >> 12) & 63];
        out += BASE64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Strict decoding: whitespace, missing padding and characters outside the alphabet are all errors.
// Empty text is valid and gives empty bytes, which differs from the empty optional of a failure.
std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return Base64Error("the length (" + std::to_string(text.size()) + ") is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        // Only the last group may carry padding. Elsewhere all four characters must be digits, so
        // an earlier '=' is looked up, found to be -1 and reported as misplaced.
        const std::size_t data = lastGroup ? 4 - padding : 4;
        uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            int8_t digit = 0;
            if (k < data) {
                digit = BASE64_VALUE[c];
                if (digit < 0) {
                    return Base64Error(std::string(c == '=' ? "misplaced padding" : "an invalid character") +
                                       " at offset " + std::to_string(i + k));
                }
            }
            // Padding positions shift in a zero digit, so v holds 24 bits whatever the group, and
            // the bytes below sit at fixed places.
            v = (v << 6) | static_cast<uint32_t>(digit);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        // Two digits carry one byte, three carry two and four carry three.
        if (data >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (data == 4) out.push_back(static_cast<uint8_t>(v));
        // The bits after the last byte must be zero, so that each byte string has one encoding.
        if ((data == 2 && (v & 0xFFFF) != 0) || (data == 3 && (v & 0xFF) != 0)) {
            // "TQ==" gives 0x4D0000 and passes; "TR==" gives 0x4D1000, which would decode to the
            // same byte, and is refused.
            return Base64Error("non-zero bits after the last byte in the final group");
        }
    }
    return out;
}

}  // namespace Engine::Crypto
