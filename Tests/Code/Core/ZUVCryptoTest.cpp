/*
 * Checks how a match token and a date of 14 digits become a pair of seeds, with the key bytes as
 * the table that the date's digits index. Most tests go through Derive, which builds a fresh
 * ZUVCrypto from fixed keys, and compare with worked numbers, with an equivalent token or with a
 * second MersenneTwister that repeats the draws. The generator and the log's config source are
 * static state, so the fixture puts both back after each test. The last tests take the keys from
 * the manager or the assets instead.
 */
#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVCrypto.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/UI/MersenneTwister.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using namespace VEDErire;

namespace {

// Fixed key bytes, so that the expected seeds do not hang on the shipped images.
std::vector<uint8_t> NoiseBytes() {
    std::vector<uint8_t> bytes(1500);
    // The cast keeps the low eight bits, so the bytes start 5, 25, 59 and later sums wrap at 256.
    // With 1500 of them, any two-digit first index fits.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * i * 7 + i * 13 + 5);
    return bytes;
}
std::vector<uint8_t> QrBytes() {
    std::vector<uint8_t> bytes(800);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 29 + 3);
    return bytes;
}
constexpr const char* FALLBACK = "58230471";

// An argument left out takes its good default, so a test spells out just the key it wants to
// spoil. Passing {} gives an empty image, not the default one.
SeedKeys Keys(std::vector<uint8_t> noise = NoiseBytes(), std::vector<uint8_t> qr = QrBytes(),
              std::string fallback = FALLBACK) {
    return SeedKeys{std::move(noise), std::move(qr), std::move(fallback)};
}

std::optional<Seed> Derive(const std::string& token, const std::string& date, SeedKeys keys = Keys()) {
    return ZUVCrypto(token, date, std::move(keys)).GetSeed();
}

class ZUVCryptoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda hands out a pointer to a member of this fixture, so TearDown has to clear the
        // source before the fixture is destroyed, or the log would read a dead object.
        Log::SetConfigSource([this] { return &debug; });
    }
    void TearDown() override {
        Log::SetConfigSource({});
        ZuvRandom::ResetForTests();
    }

    ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::LogCapture log;
};

}  // namespace

TEST_F(ZUVCryptoTest, KnownTokensGiveKnownSeeds) {
    // Worked out independently of this code from the steps of the derivation.
    struct Case {
        const char* token;
        const char* date;
        Seed expected;
    } cases[] = {
        {"a1b2c3", "20240517134509", {92859025, 518325120}},
        {"match-9f3c7e21d4", "20231231235959123", {414714392, 17511186}},
        {"no digits", "19991201000000", {739125899, 797126218}},
        {"42", "01020304050607", {752599342, 218721647}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(Derive(c.token, c.date), c.expected);
    }
    EXPECT_EQ(log.Errors(), 0);
}

// Two derivations on one date are compared, so no worked seed is needed. The order matters:
// "12a34b56c78d9" is reduced to 123456789 and then cut to 123456, while cutting first would leave
// only 1234.
TEST_F(ZUVCryptoTest, OnlyTheTokensFirstSixDigitsSeedTheShuffle) {
    const std::string date = "20240517134509";
    struct Case {
        const char* token;
        const char* sameAs;
    } cases[] = {
        {"x1y2z3", "123"},               // digits in order, the rest dropped
        {"1234567", "123456"},           // seven or more: the first six
        {"12a34b56c78d9", "123456"},     // counted after dropping the rest
        {"no digits at all", "582304"},  // the fallback, cut to six as well
        {"", "582304"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(Derive(c.token, date), Derive(c.sameAs, date));
    }
    // Up to six digits, every one counts.
    EXPECT_NE(Derive("12345", date), Derive("1234", date));
    EXPECT_NE(Derive("123456", date), Derive("12345", date));
}

// Fourteen digits make seven two-digit pieces. The first is the index of the first byte; each
// later one moves the index on by piece times draw, or by the draw alone when the piece is 0,
// since a product would leave it standing still. With 02 and a draw of 30 the index goes from 2 to
// 62.
TEST_F(ZUVCryptoTest, AZeroPieceAdvancesByTheDrawAloneAndOthersMultiplyIt) {
    const std::vector<uint8_t> noise = NoiseBytes();
    for (auto [date, value] :
         {std::pair{"00000000000000", 0}, std::pair{"02020202020202", 2}, std::pair{"37373737373737", 37}}) {
        SCOPED_TRACE(date);
        // All pieces alike, so the shuffle does not matter; its seven draws still come first.
        MersenneTwister twin(4711u);
        // One draw for each of the seven positions, the last included although it has a single
        // choice. Leaving one out would shift every later draw.
        for (int i = 0; i < 7; ++i) twin.NextInt(i, 7);
        int32_t a = value;
        std::string s = std::to_string(noise[a]);
        for (int i = 1; i < 7; ++i) {
            int32_t d = twin.NextInt(0, 100);
            a += value == 0 ? d : value * d;
            // The first byte is written as plain decimal; these are scaled to 0..100 and padded to
            // two digits. Byte 5 gives 500 / 255 = 1, written "01".
            int32_t scaled = noise[a % noise.size()] * 100 / 255;
            s += (scaled < 10 ? "0" : "") + std::to_string(scaled);
        }
        std::optional<Seed> seed = Derive("token-4711", date);
        ASSERT_TRUE(seed);
        // The text has at least 1 + 6 * 2 = 13 characters, so the cut cannot start before it, and
        // nine digits fit an int32_t.
        EXPECT_EQ(seed->Current, std::stoi(s.substr(s.size() - 9)));
    }
}

// Byte 7 scales to 700 / 255 = 2, so the text is "7" and six times "02", whose last nine digits
// are 202020202. Its old format is only seven sevens and is taken whole. Byte 26 gives six times
// "10", where the cut starts on a zero that the number loses: 10101010.
TEST_F(ZUVCryptoTest, BytesAreWrittenAsTheDerivationWritesThem) {
    // Uniform key images: every pick is the same byte, whatever the shuffle and the draws.
    struct Case {
        uint8_t byte;
        int32_t current;    // two digits per scaled byte, "100" for 255
        int32_t oldFormat;  // the plain decimal bytes; short texts count whole
    } cases[] = {
        {255, 100100100, 255255255}, {0, 0, 0}, {7, 202020202, 7777777}, {26, 10101010, 626262626},
        {128, 50505050, 128128128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        std::optional<Seed> seed =
            Derive("77", "12345678901234",
                   Keys(std::vector<uint8_t>(200, c.byte), std::vector<uint8_t>(800, c.byte)));
        EXPECT_EQ(seed, Seed(c.current, c.oldFormat));
    }
}

TEST_F(ZUVCryptoTest, DerivingTwiceGivesOneSeedAndLeavesTheGeneratorAlike) {
    std::optional<Seed> first = Derive("a1b2c3", "20240517134509");
    int32_t afterFirst = ZuvRandom::Range(0, 1 << 30);
    // Moves the generator elsewhere in between, so that the second derivation matches only if it
    // seeds the generator itself.
    ZuvRandom::InitState(int32_t{99});
    std::optional<Seed> second = Derive("a1b2c3", "20240517134509");
    int32_t afterSecond = ZuvRandom::Range(0, 1 << 30);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(afterFirst, afterSecond);

    // Thirteen draws after seeding with the token's digits.
    MersenneTwister twin(123u);
    // Seven draws for the shuffle and six for the later indexes. The bounds may differ from the
    // real ones, as one call takes one step of the generator either way.
    for (int i = 0; i < 13; ++i) twin.NextInt(0, 2);
    EXPECT_EQ(afterFirst, twin.NextInt(0, 1 << 30));

    // The old format alone, on the same table.
    ZUVCrypto crypto("a1b2c3", "20240517134509", Keys());
    EXPECT_EQ(crypto.GetOldSeed(), first->OldFormat);
}

// The cases with a date of nines shrink one image and keep the other whole, so that just one
// reason applies: index 99 is past the end of 50 noise bytes.
TEST_F(ZUVCryptoTest, InputThatCannotGiveASeedEndsTheDerivationWithALogLine) {
    std::vector<uint8_t> shortQr(100, 1);
    struct Case {
        const char* name;
        std::string date;
        SeedKeys keys;
        const char* why;
    } cases[] = {
        {"date too short", "2024051713450", Keys(), "the token date does not start with 14 digits"},
        {"date not digits", "2024-05-17T13:45:09", Keys(), "the token date does not start with 14 digits"},
        {"empty date", "", Keys(), "the token date does not start with 14 digits"},
        {"old-format index past the key", "99999999999999", Keys(NoiseBytes(), shortQr),
         "the old-format index runs past the key image"},
        {"first index past the key", "99999999999999", Keys(std::vector<uint8_t>(50, 1)),
         "the first index runs past the key image"},
        {"no noise image", "20240517134509", Keys({}), "a key image is missing"},
        {"no old image", "20240517134509", Keys(NoiseBytes(), {}), "a key image is missing"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_FALSE(Derive("secret-token-31337", c.date, std::move(c.keys)));
        EXPECT_TRUE(log.Has(Engine::LogType::Error, std::string("ZUVCrypto: no match seed: ") + c.why));
        EXPECT_EQ(log.All().find("31337"), std::string::npos);
        // Searching for an empty text succeeds at position 0, so the check would fail for the
        // empty date.
        if (!c.date.empty()) {
            EXPECT_EQ(log.All().find(c.date), std::string::npos);
        }
    }
}

// The date is checked before the generator is seeded. Seeding with 123 first would make the next
// Range differ from the first draw after seed 5.
TEST_F(ZUVCryptoTest, AMalformedDateLeavesTheGeneratorUntouched) {
    ZuvRandom::InitState(int32_t{5});
    MersenneTwister twin(5u);
    EXPECT_FALSE(Derive("123", "not a date at all"));
    EXPECT_EQ(ZuvRandom::Range(0, 1 << 30), twin.NextInt(0, 1 << 30));
}

TEST_F(ZUVCryptoTest, ABadFallbackFailsOnlyForTokensWithoutDigits) {
    for (const char* fallback : {"", "58a30471"}) {
        SCOPED_TRACE(fallback);
        log.Clear();
        EXPECT_FALSE(Derive("no digits", "20240517134509", Keys(NoiseBytes(), QrBytes(), fallback)));
        EXPECT_TRUE(
            log.Has(Engine::LogType::Error, "the fallback digits of the build are not a decimal number"));
        // The token's own digit is enough, so the same bad fallback is not needed and does not
        // stop the derivation.
        EXPECT_TRUE(Derive("7", "20240517134509", Keys(NoiseBytes(), QrBytes(), fallback)));
    }
}

TEST_F(ZUVCryptoTest, SeedFromTheEndAndRemap) {
    struct Case {
        const char* text;
        int32_t digits;
        std::optional<int32_t> expected;
    } cases[] = {
        {"123456789012", 9, 456789012}, {"000000042", 9, 42},     {"7777777", 9, 7777777}, {"0000000", 9, 0},
        {"", 9, std::nullopt},          {"12a", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZUVCrypto::GetSeedFromTheEnd(c.text, c.digits), c.expected);
    }
    EXPECT_EQ(static_cast<int32_t>(ZUVCrypto::Remap(255, 0, 255, 0, 100)), 100);
    // 254 * 100 / 255 is 99.6 and the cast cuts it to 99. Rounding would give 100 and add a digit
    // to the seed text.
    EXPECT_EQ(static_cast<int32_t>(ZUVCrypto::Remap(254, 0, 255, 0, 100)), 99);
    EXPECT_EQ(static_cast<int32_t>(ZUVCrypto::Remap(51, 0, 255, 0, 100)), 20);
    EXPECT_EQ(static_cast<int32_t>(ZUVCrypto::Remap(1, 0, 255, 0, 100)), 0);
}

TEST_F(ZUVCryptoTest, TheManagerCarriesTheShippedKeyImagesAsTheirFileBytes) {
    {
        // Without a manager there are no key images.
        EXPECT_FALSE(ZUVCrypto("a1b2c3", "20240517134509").GetSeed());
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "a key image is missing"));
    }
    Tests::FrameRunner run;
    // Without a keys argument ZUVCrypto takes the images from the manager, so one has to exist
    // before the next derivation. A single differing byte could change the seeds, hence the
    // comparison with the files.
    Engine::GameObject* root = Engine::Instantiate(MakeZUVManagerTemplate());
    auto* manager = root->GetComponent<ZUVManager>();
    ASSERT_EQ(ZUVManager::Instance(), manager);
    EXPECT_EQ(manager->NoiseColorsImage,
              Engine::BuildSettings::ReadAssetBytes("KeyImages/NoiseColorsImage.png"));
    EXPECT_EQ(manager->QRIcon, Engine::BuildSettings::ReadAssetBytes("KeyImages/QRIcon.png"));

    SeedKeys shipped = SeedKeys::LoadFromAssets();
    EXPECT_EQ(shipped.fallbackDigits.size(), 8u);
    std::optional<Seed> fromManager = ZUVCrypto("a1b2c3", "20240517134509").GetSeed();
    ASSERT_TRUE(fromManager);
    EXPECT_EQ(fromManager, ZUVCrypto("a1b2c3", "20240517134509", shipped).GetSeed());
    // A token date of nines reaches the furthest old-format index the shipped image must hold.
    EXPECT_TRUE(ZUVCrypto("1", "99999999999999", shipped).GetSeed());
}

TEST_F(ZUVCryptoTest, AKeyImageThatIsNotAPngIsLeftEmpty) {
    Engine::Testing::ScratchFolder scratch;
    // Points QRIcon at a JSON path and leaves the other settings alone, so the noise image still
    // loads and the empty old-format image is what stops the derivation.
    Tests::SettingsOverride settings(scratch.Path(), R"({"ZUVCrypto":{"QRIcon":"Settings/ZUVCrypto.json"}})");
    SeedKeys keys = SeedKeys::LoadFromAssets();
    EXPECT_FALSE(keys.encodedImage.empty());
    EXPECT_TRUE(keys.encodedQROld.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "the key image QRIcon is missing or not a PNG"));
    EXPECT_FALSE(ZUVCrypto("1", "20240517134509", std::move(keys)).GetSeed());
}
