#include "Engine/Codec/Crypto.h"

#include <climits>
#include <cstring>
#include <string>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/provider.h>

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
    static const Library& Get() {
        static const Library library;
        return library;
    }

    const EVP_CIPHER* aes128 = nullptr;
    const EVP_CIPHER* aes192 = nullptr;
    const EVP_CIPHER* aes256 = nullptr;
    const EVP_CIPHER* tripleDes = nullptr;
    const EVP_CIPHER* des = nullptr;
    EVP_MD* sha256 = nullptr;
    EVP_MAC* hmac = nullptr;
    std::string defaultError;
    std::string legacyError;

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

private:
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
            sha256 = EVP_MD_fetch(m_context, "SHA2-256", nullptr);
            hmac = EVP_MAC_fetch(m_context, "HMAC", nullptr);
            if (!aes128 || !aes192 || !aes256 || !tripleDes || !sha256 || !hmac) {
                defaultError = "OpenSSL's default provider lacks AES, Triple DES, SHA-256 or HMAC (" +
                               TakeOpenSslError() + ")";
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

    ~Library() {
        for (const EVP_CIPHER* cipher : {aes128, aes192, aes256, tripleDes, des}) {
            EVP_CIPHER_free(const_cast<EVP_CIPHER*>(cipher));
        }
        EVP_MD_free(sha256);
        EVP_MAC_free(hmac);
        if (m_legacy) OSSL_PROVIDER_unload(m_legacy);
        if (m_default) OSSL_PROVIDER_unload(m_default);
        OSSL_LIB_CTX_free(m_context);
    }

    const EVP_CIPHER* Fetch(const char* name) { return EVP_CIPHER_fetch(m_context, name, nullptr); }

    OSSL_LIB_CTX* m_context = nullptr;
    OSSL_PROVIDER* m_default = nullptr;
    OSSL_PROVIDER* m_legacy = nullptr;
};

// OpenSSL treats a null pointer as "no argument" in places where an empty input is meant.
const uint8_t* NonNull(std::span<const uint8_t> data) {
    static const uint8_t EMPTY = 0;
    return data.empty() ? &EMPTY : data.data();
}

std::optional<Bytes> RunCipher(const char* name, const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                               std::span<const uint8_t> iv, std::span<const uint8_t> input, bool encrypt) {
    const std::string what = std::string("Crypto: ") + name + (encrypt ? " encrypt: " : " decrypt: ");
    const auto block = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    if (iv.size() != block) {
        Fail(what + "the IV must be " + std::to_string(block) + " bytes, got " + std::to_string(iv.size()));
        return std::nullopt;
    }
    if (!encrypt && (input.empty() || input.size() % block != 0)) {
        Fail(what + "the ciphertext (" + std::to_string(input.size()) + " bytes) is not a whole number of " +
             std::to_string(block) + "-byte blocks");
        return std::nullopt;
    }
    if (input.size() > static_cast<std::size_t>(INT_MAX) - 2 * block) {
        Fail(what + "the input is too large");
        return std::nullopt;
    }

    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) {
        FailInOpenSsl(what + "out of memory");
        return std::nullopt;
    }
    Bytes out(input.size() + block);
    int written = 0;
    int last = 0;
    bool ok = EVP_CipherInit_ex2(context, cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1;
    if (ok && !input.empty()) {
        ok = EVP_CipherUpdate(context, out.data(), &written, input.data(), static_cast<int>(input.size())) ==
             1;
    }
    bool finished = ok && EVP_CipherFinal_ex(context, out.data() + written, &last) == 1;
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
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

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
    const EVP_CIPHER* cipher = Library::Get().des;
    if (!cipher) {
        Fail(std::string("Crypto: DES-CBC ") + mode + ": " + Library::Get().legacyError);
        return std::nullopt;
    }
    return RunCipher("DES-CBC", cipher, key, iv, input, encrypt);
}

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

constexpr char BASE64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeBase64Table() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(BASE64[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> BASE64_VALUE = MakeBase64Table();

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

Digest Sha256(std::span<const uint8_t> data) {
    Digest digest{};
    const EVP_MD* md = Library::Get().sha256;
    unsigned int length = 0;
    if (!md || EVP_Digest(NonNull(data), data.size(), digest.data(), &length, md, nullptr) != 1 ||
        length != digest.size()) {
        FailInOpenSsl("Crypto: SHA-256 failed" + (md ? std::string() : ": " + Library::Get().defaultError));
        return Digest{};
    }
    return digest;
}

Digest Sha256(std::string_view data) {
    return Sha256(AsBytes(data));
}

Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data) {
    Digest digest{};
    EVP_MAC* mac = Library::Get().hmac;
    if (!mac) {
        Fail("Crypto: HMAC-SHA256 failed: " + Library::Get().defaultError);
        return digest;
    }
    EVP_MAC_CTX* context = EVP_MAC_CTX_new(mac);
    char digestName[] = "SHA2-256";
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                           OSSL_PARAM_construct_end()};
    std::size_t length = 0;
    // A null key means "keep the previous key" to OpenSSL; an empty key is a valid HMAC key.
    bool ok = context && EVP_MAC_init(context, NonNull(key), key.size(), params) == 1 &&
              EVP_MAC_update(context, NonNull(data), data.size()) == 1 &&
              EVP_MAC_final(context, digest.data(), &length, digest.size()) == 1 && length == digest.size();
    EVP_MAC_CTX_free(context);
    if (!ok) {
        FailInOpenSsl("Crypto: HMAC-SHA256 failed");
        return Digest{};
    }
    return digest;
}

Digest HmacSha256(std::string_view key, std::string_view data) {
    return HmacSha256(AsBytes(key), AsBytes(data));
}

std::string HexLower(std::span<const uint8_t> data) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out(data.size() * 2, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        out[2 * i] = HEX[data[i] >> 4];
        out[2 * i + 1] = HEX[data[i] & 0xF];
    }
    return out;
}

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += BASE64[(v >> 18) & 63];
        out += BASE64[(v >> 12) & 63];
        out += BASE64[(v >> 6) & 63];
        out += BASE64[v & 63];
    }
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
            v = (v << 6) | static_cast<uint32_t>(digit);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (data >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (data == 4) out.push_back(static_cast<uint8_t>(v));
        // The bits after the last byte must be zero, so that each byte string has one encoding.
        if ((data == 2 && (v & 0xFFFF) != 0) || (data == 3 && (v & 0xFF) != 0)) {
            return Base64Error("non-zero bits after the last byte in the final group");
        }
    }
    return out;
}

}  // namespace Engine::Crypto
