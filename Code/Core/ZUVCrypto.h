#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VEDErire {

// The match seed: the one games draw from, and the older derivation every score report carries.
struct Seed {
    int32_t Current = 0;
    int32_t OldFormat = 0;

    Seed() = default;
    Seed(int32_t current, int32_t oldFormat) : Current(current), OldFormat(oldFormat) {}
    bool operator==(const Seed&) const = default;
};

// The key material of the derivation. It is build data and must be byte-identical on every
// client, since the server compares the seeds that the score reports carry.
struct SeedKeys {
    static constexpr const char* SETTINGS_NAME = "ZUVCrypto";

    std::vector<uint8_t> encodedImage;  // NoiseColorsImage, as its PNG file
    std::vector<uint8_t> encodedQROld;  // QRIcon, as its PNG file
    std::string fallbackDigits;         // for tokens without any digit

    // The shipped keys: the settings name the two images under Assets and give the digits. A key
    // that is missing or not a PNG stays empty (logged), and derivations then fail.
    static SeedKeys LoadFromAssets();
    static std::string LoadFallbackDigits();
};

// Derives the match seed from the server's token and token date, the same way on every client.
// One instance per derivation.
class ZUVCrypto {
public:
    // Key images from the manager's template, fallback digits from the build settings.
    ZUVCrypto(std::string token, std::string tokenDate);
    ZUVCrypto(std::string token, std::string tokenDate, SeedKeys keys);

    // Re-seeds ZuvRandom from the token's digits and draws 13 times from it. Nothing, with an
    // error line, when the token date does not start with 14 digits, a key is missing or an index
    // runs past a key's bytes; the app goes on and the caller decides about the match.
    std::optional<Seed> GetSeed();
    // The older derivation alone, on the same shuffled table.
    std::optional<int32_t> GetOldSeed();

    // The value of the last totalDigits characters of a decimal text (of all of it when shorter);
    // nothing when they are not all digits.
    static std::optional<int32_t> GetSeedFromTheEnd(const std::string& seed, int32_t totalDigits);
    // Linear map of val from in1..in2 onto out1..out2, in single precision, multiplying first.
    static float Remap(float val, float in1, float in2, float out1, float out2);

private:
    static constexpr int32_t PIECES = 7;

    bool InitArrays();
    bool GenerateIndexTable();
    void BasicSuffle(std::vector<std::string>& array);
    std::optional<int32_t> GetCurrent();
    int32_t PieceValue(int32_t i) const;

    std::string _token;
    std::string _tokenDate;
    std::string m_fallbackDigits;
    std::vector<std::string> _tableIndex;
    std::vector<uint8_t> _encodedImage;
    std::vector<uint8_t> _encodedQROld;
};

}  // namespace VEDErire
