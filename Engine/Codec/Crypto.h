#pragma once

// Block ciphers in CBC mode with PKCS#7 padding, SHA-256, HMAC-SHA256, hex and Base64, over
// OpenSSL 3 (kept inside Crypto.cpp). Every failure (a key or IV of the wrong length, bad
// padding, a ciphertext that is not whole blocks) returns nullopt and logs an error line.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Crypto {

using Bytes = std::vector<uint8_t>;
using Digest = std::array<uint8_t, 32>;

// AES-128, -192 or -256 by the key's length (16, 24 or 32 bytes); the IV is 16 bytes.
std::optional<Bytes> AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> plain);
std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher);

// Triple DES (EDE): a 16-byte key is two-key K1,K2,K1; a 24-byte key is K1,K2,K3. IV 8 bytes.
std::optional<Bytes> TripleDesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> plain);
std::optional<Bytes> TripleDesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                         std::span<const uint8_t> cipher);

// Single DES, for old data only: key 8 bytes, IV 8. Needs OpenSSL's legacy provider.
std::optional<Bytes> DesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> plain);
std::optional<Bytes> DesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher);

Digest Sha256(std::span<const uint8_t> data);
Digest Sha256(std::string_view data);

Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> data);
Digest HmacSha256(std::string_view key, std::string_view data);

// SHA-256 fed in pieces. The state is a plain value that never allocates: a copy goes on from
// where the original stood, which is what lets an HMAC key hash its padded blocks only once.
class Sha256Stream {
public:
    Sha256Stream();

    Sha256Stream& Update(std::span<const uint8_t> data);
    Sha256Stream& Update(std::string_view data);
    // The digest of everything fed so far; the stream itself is left as it was.
    Digest Final() const;

private:
    alignas(8) unsigned char m_state[112];
};

// An HMAC-SHA256 key made ready once: its inner and outer padded blocks are already hashed, so a
// message costs its own blocks plus one and no allocation. The state stands for the key, so it is
// wiped when the object goes.
class HmacSha256Key {
public:
    HmacSha256Key();  // the empty key
    explicit HmacSha256Key(std::span<const uint8_t> key);
    explicit HmacSha256Key(std::string_view key);
    HmacSha256Key(const HmacSha256Key&) = default;
    HmacSha256Key& operator=(const HmacSha256Key&) = default;
    ~HmacSha256Key();

    Digest Sign(std::span<const uint8_t> data) const;
    Digest Sign(std::string_view data) const;

private:
    Sha256Stream m_inner;
    Sha256Stream m_outer;
};

std::string HexLower(std::span<const uint8_t> data);

// Standard alphabet with '=' padding. Decoding rejects any other character, a length that is
// not a multiple of four, misplaced padding and non-zero bits after the last byte.
std::string Base64Encode(std::span<const uint8_t> data);
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace Engine::Crypto
