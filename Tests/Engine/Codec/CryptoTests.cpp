/*
 * Checks the ciphers, hashes, HMAC, hex and Base64 of Engine::Crypto against known answers, and
 * then against themselves by round trips. AllCiphers puts the six cipher and key-size pairs in one
 * table, so the length, padding and round-trip tests run the same steps over each of them. Pattern
 * and Counting make repeatable input without random data. Tests of refused input open a fresh
 * LogCapture per case, because they check the number of error lines as well as the empty result.
 */
#include "Engine/Codec/Crypto.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "Tests/Engine/Codec/CodecTestSupport.h"

namespace {

using CodecTest::FromHex;
using CodecTest::FromText;
using CodecTest::LogCapture;
using Engine::LogType;
namespace Crypto = Engine::Crypto;
using Crypto::Bytes;

// Cuts off what follows the first n bytes, mostly to compare ciphertext without its padding block.
// n must not exceed the size of bytes, since the iterator is advanced without a check.
Bytes Prefix(const Bytes& bytes, std::size_t n) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n));
}

// NIST SP 800-38A, F.2: the four-block plaintext and IV shared by every CBC-AES example.
const Bytes SP800_38A_PLAIN = FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes SP800_38A_IV = FromHex("000102030405060708090a0b0c0d0e0f");

// One known answer, all in hex. The cipher text covers the four data blocks and leaves out the
// padding block, which the tested function adds. The key's length alone selects the AES variant:
// 32, 48 or 64 digits become 16, 24 or 32 bytes.
struct AesVector {
    const char* name;
    const char* key;
    const char* cipher;
};

TEST(Crypto, AesCbcMatchesSp800_38a) {
    const AesVector vectors[] = {
        {"F.2.1/F.2.2 AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"F.2.3/F.2.4 AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"F.2.5/F.2.6 AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const auto& v : vectors) {
        SCOPED_TRACE(v.name);
        const Bytes key = FromHex(v.key);
        auto cipher = Crypto::AesCbcEncrypt(key, SP800_38A_IV, SP800_38A_PLAIN);
        // The ASSERT leaves the test here on failure, so the lines below never dereference an
        // empty optional.
        ASSERT_TRUE(cipher);
        // PKCS#7 adds one whole block after four whole blocks; the four match the vector.
        ASSERT_EQ(cipher->size(), 80u);
        EXPECT_EQ(Prefix(*cipher, 64), FromHex(v.cipher));
        // Decryption gets all 80 bytes, not the 64 of the vector, because the padding it has to
        // check and remove is in the last block.
        auto plain = Crypto::AesCbcDecrypt(key, SP800_38A_IV, *cipher);
        ASSERT_TRUE(plain);
        EXPECT_EQ(*plain, SP800_38A_PLAIN);
    }
}

TEST(Crypto, DesCbcMatchesFips81) {
    const Bytes key = FromHex("0123456789abcdef");
    const Bytes iv = FromHex("1234567890abcdef");
    const Bytes plain = FromText("Now is the time for all ");
    auto cipher = Crypto::DesCbcEncrypt(key, iv, plain);
    ASSERT_TRUE(cipher) << "is OpenSSL's legacy provider installed?";
    // The text is 24 bytes, three whole DES blocks, so the padding adds a fourth: 24 + 8 = 32. The
    // known answer below covers the first 24.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(Prefix(*cipher, 24), FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    auto back = Crypto::DesCbcDecrypt(key, iv, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

// Runs in a fresh process, where the providers are not loaded yet, with nowhere to find them.
TEST(CryptoDeathTest, DesWithoutTheLegacyProviderFailsClearly) {
    // The "threadsafe" style runs the test binary again for the child instead of going on from a
    // plain fork, which would inherit any provider an earlier test had loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code, 0 only if both DES calls fail and AES still works.
    // The message is matched against the child's stderr, which is why the console echo is turned
    // on first and stderr is flushed before _Exit, which runs no exit handlers.
    EXPECT_EXIT(
        {
            setenv("OPENSSL_MODULES", "/nonexistent/zuv-ossl-modules", 1);
            Engine::Debug::SetConsoleEcho(true);
            const Bytes key(8, 1);
            const Bytes iv(8, 2);
            bool failed = !Crypto::DesCbcEncrypt(key, iv, FromText("data")) &&
                          !Crypto::DesCbcDecrypt(key, iv, Bytes(8, 3));
            // The other ciphers come from the default provider and still work.
            bool aesWorks = Crypto::AesCbcEncrypt(Bytes(16, 1), Bytes(16, 2), FromText("data")).has_value();
            std::fflush(stderr);
            std::_Exit(failed && aesWorks ? 0 : 1);
        },
        testing::ExitedWithCode(0), "DES-CBC encrypt: single DES needs OpenSSL's legacy provider");
}

TEST(Crypto, TripleDesMatchesSp800_67Example) {
    // SP 800-67's three-key example is in ECB mode; one block under a zero IV is the same.
    const Bytes key = FromHex("0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123");
    // CBC combines the first block with the IV by XOR, so eight zero bytes leave that block as it
    // is.
    const Bytes zeroIv(8, 0);
    const Bytes plain = FromText("The qufck brown fox jump");
    const Bytes expected = FromHex("A826FD8CE53B855FCCE21C8112256FE668D5C05DD9B6B900");
    // Each block gets a call of its own. Encrypting all 24 bytes at once would chain the second
    // and third blocks to the ciphertext before them, and they would no longer match the ECB
    // answer.
    for (std::size_t block = 0; block < 3; ++block) {
        SCOPED_TRACE(block);
        Bytes one(plain.begin() + static_cast<long>(8 * block),
                  plain.begin() + static_cast<long>(8 * block + 8));
        auto cipher = Crypto::TripleDesCbcEncrypt(key, zeroIv, one);
        ASSERT_TRUE(cipher);
        // One 8-byte block of text and one whole block of padding.
        ASSERT_EQ(cipher->size(), 16u);
        EXPECT_EQ(Prefix(*cipher, 8), Bytes(expected.begin() + static_cast<long>(8 * block),
                                            expected.begin() + static_cast<long>(8 * block + 8)));
        auto back = Crypto::TripleDesCbcDecrypt(key, zeroIv, *cipher);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, one);
    }
}

TEST(Crypto, TwoKeyTripleDes) {
    const Bytes iv = FromHex("1234567890abcdef");
    const Bytes plain = FromText("Now is the time for all ");

    // With K1 = K2, E(K1) D(K2) E(K1) is single DES: the FIPS 81 vector must come out.
    auto degenerate = Crypto::TripleDesCbcEncrypt(FromHex("0123456789abcdef0123456789abcdef"), iv, plain);
    ASSERT_TRUE(degenerate);
    EXPECT_EQ(Prefix(*degenerate, 24), FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));

    // Known answer from OpenSSL's own two-key cipher (des-ede-cbc), and the same as the
    // 24-byte key K1,K2,K1.
    const Bytes twoKey = FromHex("0123456789abcdeffedcba9876543210");
    const Bytes threeKey = FromHex("0123456789abcdeffedcba98765432100123456789abcdef");
    auto a = Crypto::TripleDesCbcEncrypt(twoKey, iv, plain);
    auto b = Crypto::TripleDesCbcEncrypt(threeKey, iv, plain);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    // This answer is 32 bytes, 24 of text and 8 of padding, so here the padding block is compared
    // too and no Prefix is needed.
    EXPECT_EQ(*a, FromHex("f85d4ab92066789e1d0430671f28ae7ab9627d35385d2e24dab276e2a6851754"));
    EXPECT_EQ(*a, *b);
    auto back = Crypto::TripleDesCbcDecrypt(twoKey, iv, *a);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

// One row of the cipher table. Both functions take key, IV and data in that order, and
// std::function gives the different ciphers one type to loop over. The sizes are in bytes; keySize
// is the length this row uses, not the only one its functions accept.
struct CipherUnderTest {
    const char* name;
    std::function<std::optional<Bytes>(std::span<const uint8_t>, std::span<const uint8_t>,
                                       std::span<const uint8_t>)>
        encrypt;
    std::function<std::optional<Bytes>(std::span<const uint8_t>, std::span<const uint8_t>,
                                       std::span<const uint8_t>)>
        decrypt;
    std::size_t keySize;
    std::size_t block;
};

// The AES rows share one pair of functions and so do the two triple DES rows, so within such a
// group just the key length tells the rows apart.
std::vector<CipherUnderTest> AllCiphers() {
    return {
        {"AES-128", Crypto::AesCbcEncrypt, Crypto::AesCbcDecrypt, 16, 16},
        {"AES-192", Crypto::AesCbcEncrypt, Crypto::AesCbcDecrypt, 24, 16},
        {"AES-256", Crypto::AesCbcEncrypt, Crypto::AesCbcDecrypt, 32, 16},
        {"3DES two-key", Crypto::TripleDesCbcEncrypt, Crypto::TripleDesCbcDecrypt, 16, 8},
        {"3DES three-key", Crypto::TripleDesCbcEncrypt, Crypto::TripleDesCbcDecrypt, 24, 8},
        {"DES", Crypto::DesCbcEncrypt, Crypto::DesCbcDecrypt, 8, 8},
    };
}

// Fills n bytes that step by 37 and wrap at 256: seed 1 gives 1, 38, 75, and at index 7 the sum
// 260 becomes 4. As 37 is odd, no value repeats within 256 bytes, so swapped or lost blocks show
// up in a comparison.
Bytes Pattern(std::size_t n, uint8_t seed) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(seed + i * 37);
    return out;
}

TEST(Crypto, RoundTripsEmptyAndOddLengths) {
    for (const auto& c : AllCiphers()) {
        const Bytes key = Pattern(c.keySize, 1);
        const Bytes iv = Pattern(c.block, 99);
        // The lengths lie on and around multiples of both block sizes, 8 and 16, where the amount
        // of padding jumps from one byte to a whole block.
        for (std::size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 31, 33, 1000}) {
            SCOPED_TRACE(std::string(c.name) + " length " + std::to_string(n));
            const Bytes plain = Pattern(n, 5);
            auto cipher = c.encrypt(key, iv, plain);
            ASSERT_TRUE(cipher);
            // Padding is never empty, so the size goes up to the next multiple of the block even
            // from an exact one. With 16-byte blocks, 15 bytes give 16, 16 give 32, and 0 give 16.
            EXPECT_EQ(cipher->size(), (n / c.block + 1) * c.block);
            auto back = c.decrypt(key, iv, *cipher);
            ASSERT_TRUE(back);
            EXPECT_EQ(*back, plain);
        }
    }
}

TEST(Crypto, WrongLengthsFailWithALogLine) {
    for (const auto& c : AllCiphers()) {
        const Bytes goodKey = Pattern(c.keySize, 1);
        const Bytes goodIv = Pattern(c.block, 2);
        // 20 bytes fill no whole number of blocks in either size: AES makes 32 bytes of them and
        // the DES family 24.
        const Bytes plain = Pattern(20, 3);
        const Bytes cipher = *c.encrypt(goodKey, goodIv, plain);

        // Lengths one below and one above 8, 16, 24 and 32, together with 0, 1 and 64.
        std::vector<std::size_t> badKeys = {0, 1, 7, 9, 15, 17, 23, 25, 31, 33, 64};
        std::erase_if(badKeys, [&](std::size_t n) {
            if (c.block == 16) return n == 16 || n == 24 || n == 32;
            if (c.keySize == 8) return n == 8;
            return n == 16 || n == 24;
        });
        for (std::size_t n : badKeys) {
            SCOPED_TRACE(std::string(c.name) + " key of " + std::to_string(n));
            LogCapture log;
            EXPECT_FALSE(c.encrypt(Pattern(n, 1), goodIv, plain));
            EXPECT_FALSE(c.decrypt(Pattern(n, 1), goodIv, cipher));
            // One error from the encryption and one from the decryption: each call reports its own
            // refusal, once.
            EXPECT_EQ(log.Count(LogType::Error), 2) << log.All();
            EXPECT_TRUE(log.Has(LogType::Error, "key must be")) << log.All();
        }
        // Twice the block is in the list because an IV that is a whole multiple of the block must
        // be refused as well. The braces of size_t around 0 keep all elements one type, which the
        // list in a range-for needs.
        for (std::size_t n : {std::size_t{0}, c.block - 1, c.block + 1, 2 * c.block}) {
            SCOPED_TRACE(std::string(c.name) + " IV of " + std::to_string(n));
            LogCapture log;
            EXPECT_FALSE(c.encrypt(goodKey, Pattern(n, 2), plain));
            EXPECT_FALSE(c.decrypt(goodKey, Pattern(n, 2), cipher));
            EXPECT_EQ(log.Count(LogType::Error), 2) << log.All();
            EXPECT_TRUE(log.Has(LogType::Error, "IV must be")) << log.All();
        }
        // An empty ciphertext is refused with the same message although 0 divides evenly, since
        // padded output has at least one block. The longest case drops one byte from the end,
        // leaving 31 or 23.
        for (std::size_t n : {std::size_t{0}, std::size_t{1}, c.block - 1, c.block + 1, cipher.size() - 1}) {
            SCOPED_TRACE(std::string(c.name) + " ciphertext of " + std::to_string(n));
            LogCapture log;
            EXPECT_FALSE(c.decrypt(goodKey, goodIv, Prefix(cipher, n)));
            EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
            EXPECT_TRUE(log.Has(LogType::Error, "not a whole number")) << log.All();
        }
    }
}

TEST(Crypto, BadPaddingFailsWithALogLine) {
    for (const auto& c : AllCiphers()) {
        SCOPED_TRACE(c.name);
        const Bytes key = Pattern(c.keySize, 1);
        const Bytes iv = Pattern(c.block, 2);
        // A whole block of plaintext is followed by a whole block of padding, every byte equal
        // to the block size. Flipping that bit in the block before turns the last byte into 0.
        Bytes cipher = *c.encrypt(key, iv, Pattern(c.block, 3));
        ASSERT_EQ(cipher.size(), 2 * c.block);
        // In CBC, a bit flipped in one ciphertext block flips the same bit in the plaintext of the
        // next. For AES the last padding byte is 0x10, and 0x10 ^ 0x10 gives 0.
        cipher[c.block - 1] ^= static_cast<uint8_t>(c.block);
        LogCapture log;
        EXPECT_FALSE(c.decrypt(key, iv, cipher));
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, "bad padding")) << log.All();

        // A padding byte larger than the block is no padding either.
        cipher[c.block - 1] ^= static_cast<uint8_t>(c.block) ^ 0x20;
        // The second XOR undoes the first flip and leaves a flip of 0x20, so the last byte
        // decrypts to 0x30 (48) for AES and 0x28 (40) for the DES family, both above the block
        // size.
        EXPECT_FALSE(c.decrypt(key, iv, cipher));
    }
}

TEST(Crypto, Sha256MatchesFips180) {
    EXPECT_EQ(Crypto::HexLower(Crypto::Sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::HexLower(Crypto::Sha256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This text is 56 bytes long. With the 0x80 marker and the 8-byte length it needs 65 bytes, so
    // the padding runs over into a second 64-byte block.
    EXPECT_EQ(Crypto::HexLower(Crypto::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    const Bytes abc = FromText("abc");
    EXPECT_EQ(Crypto::Sha256(std::span<const uint8_t>(abc)), Crypto::Sha256("abc"));
    // A default span has a null data pointer and length 0, and must hash like the empty text.
    EXPECT_EQ(Crypto::Sha256(std::span<const uint8_t>()), Crypto::Sha256(""));
}

TEST(Crypto, HmacSha256MatchesRfc4231) {
    // Case 1.
    EXPECT_EQ(Crypto::HexLower(Crypto::HmacSha256(Bytes(20, 0x0b), FromText("Hi There"))),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // Case 2, through the text overload too.
    EXPECT_EQ(Crypto::HexLower(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The byte overload has to agree with the text overload for the same key and message.
    EXPECT_EQ(Crypto::HmacSha256(FromText("Jefe"), FromText("what do ya want for nothing?")),
              Crypto::HmacSha256("Jefe", "what do ya want for nothing?"));
    // Case 6: a key longer than the block is hashed first.
    EXPECT_EQ(Crypto::HexLower(Crypto::HmacSha256(
                  Bytes(131, 0xaa), FromText("Test Using Larger Than Block-Size Key - Hash Key First"))),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    // An empty key is a valid key.
    EXPECT_EQ(Crypto::HexLower(Crypto::HmacSha256("", "")),
              "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

// Text whose bytes differ at every offset, so a piece fed twice or dropped changes the digest.
std::string Counting(std::size_t size) {
    std::string text(size, '\0');
    // Every run of 26 characters starts one letter later than the run before: offset 0 is 'a', 26
    // is 'b' and 52 is 'c'. Text shifted by a whole run therefore still differs.
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26 + i / 26);
    return text;
}

TEST(Crypto, Sha256StreamInPiecesEqualsOneShot) {
    // Lengths around the 64-byte block and the 56-byte padding limit.
    for (std::size_t size : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 200u}) {
        const std::string text = Counting(size);
        const Crypto::Digest whole = Crypto::Sha256(text);
        // The cut moves in steps of 7, so the first piece ends at many places within a block. At
        // sizes 0, 56, 63 and 119 the last cut is the whole text, and the second piece is empty.
        for (std::size_t cut = 0; cut <= size; cut += 7) {
            Crypto::Sha256Stream stream;
            stream.Update(std::string_view(text).substr(0, cut));
            const Crypto::Digest partial = stream.Final();  // reading leaves the stream as it was
            // The copy is taken in the middle of the stream. Feeding the rest to the original must
            // not reach it, which the check against partial shows.
            Crypto::Sha256Stream fork = stream;
            EXPECT_EQ(stream.Update(std::string_view(text).substr(cut)).Final(), whole) << size << " " << cut;
            EXPECT_EQ(fork.Final(), partial);
            EXPECT_EQ(partial, Crypto::Sha256(std::string_view(text).substr(0, cut)));
        }
    }
}

TEST(Crypto, PreparedHmacKeyMatchesOpenSsl) {
    // Keys shorter than, as long as and longer than the block (hashed first); messages of several
    // blocks. The reference is OpenSSL's own HMAC.
    for (std::size_t keySize : {0u, 1u, 32u, 63u, 64u, 65u, 131u}) {
        // Dropping the first three characters makes the key start at 'd' while the message starts
        // at 'a', so the two are not prefixes of each other. For size 0 substr(3) on a text of
        // three characters is still valid and gives the empty key.
        const std::string key = Counting(keySize + 3).substr(3);
        // One prepared key signs all six messages, so signing must leave its state as it was.
        const Crypto::HmacSha256Key prepared(key);
        for (std::size_t size : {0u, 1u, 55u, 64u, 150u, 1000u}) {
            const std::string data = Counting(size);
            Crypto::Digest expected{};
            unsigned int length = 0;
            // HMAC writes the digest straight into the array and its length into the last
            // argument; the check below makes sure that the whole array was filled.
            HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                 reinterpret_cast<const unsigned char*>(data.data()), data.size(), expected.data(), &length);
            ASSERT_EQ(length, expected.size());
            EXPECT_EQ(prepared.Sign(data), expected) << keySize << " " << size;
            EXPECT_EQ(Crypto::HmacSha256(key, data), expected) << keySize << " " << size;
        }
    }
    // A copy signs as the original; the default key is the empty key.
    const Crypto::HmacSha256Key jefe("Jefe");
    const Crypto::HmacSha256Key copy = jefe;
    EXPECT_EQ(Crypto::HexLower(copy.Sign("what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Crypto::HmacSha256Key().Sign("x"), Crypto::HmacSha256("", "x"));
}

TEST(Crypto, HexLower) {
    EXPECT_EQ(Crypto::HexLower(Bytes{}), "");
    // Bytes under 0x10 must keep their leading zero, so 0x09 becomes "09" and the text is always
    // twice as long as the data.
    EXPECT_EQ(Crypto::HexLower(Bytes{0x00, 0x09, 0x0a, 0xab, 0xf0, 0xff}), "00090aabf0ff");
}

TEST(Crypto, Base64MatchesRfc4648) {
    // Three bytes become four characters of six bits each. 'f' is 01100110: the first six bits,
    // 25, give 'Z', the other two filled up with zeros give 100000, which is 32 or 'g', and two
    // '=' complete the group.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Crypto::Base64Encode(FromText(plain)), encoded);
        auto decoded = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, FromText(plain));
    }
}

TEST(Crypto, Base64RoundTripsEveryByte) {
    // Lengths 0 to 70 go through all three remainders of a division by 3, hence through groups
    // with no, one and two '=' at the end.
    for (std::size_t n = 0; n <= 70; ++n) {
        Bytes data = Pattern(n, static_cast<uint8_t>(n));
        auto back = Crypto::Base64Decode(Crypto::Base64Encode(data));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    std::string text = Crypto::Base64Encode(all);
    // The search allows '=' anywhere; that it stands in the right place is left to the decoding
    // below.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(*Crypto::Base64Decode(text), all);
}

TEST(Crypto, Base64RejectsInvalidText) {
    // The reasons follow the order of the checks: length first, then characters, then the place of
    // the padding, then leftover bits. "Zm9v\n" has five characters and fails by length, while
    // "Zm9v\nYg=" has eight and gets as far as the line break. In "Zh==" the 'h' is 33, or 100001,
    // and its low four bits belong to no byte, so they must be zero.
    const std::pair<std::string, const char*> cases[] = {
        {"Zg=", "multiple of 4"},
        {"Zm9vY", "multiple of 4"},
        {"Zm9v\n", "multiple of 4"},
        {"Zm 9", "invalid character"},
        {"Zm9v\nYg=", "invalid character"},
        {"Zm-_", "invalid character"},
        {"Zm9.", "invalid character"},
        {std::string("Zm\0v", 4), "invalid character"},
        {"\xC3\xA9==", "invalid character"},
        {"Zg=a", "misplaced padding"},
        {"Z===", "misplaced padding"},
        {"====", "misplaced padding"},
        {"Zm=v", "misplaced padding"},
        {"Zg==Zm8=", "misplaced padding"},
        {"Zh==", "non-zero bits"},
        {"Zm9=", "non-zero bits"},
    };
    for (const auto& [text, reason] : cases) {
        // The cases hold a zero byte and bytes that are not ASCII, which PrintToString writes as
        // escapes so that the trace stays readable.
        SCOPED_TRACE(testing::PrintToString(text));
        LogCapture log;
        EXPECT_FALSE(Crypto::Base64Decode(text));
        EXPECT_EQ(log.Count(LogType::Error), 1) << log.All();
        EXPECT_TRUE(log.Has(LogType::Error, reason)) << log.All();
    }
}

}  // namespace
