/*
 * Derives a match's two seed numbers from a token, its date and the raw bytes of two image files.
 * The token's digits seed ZuvRandom, which shuffles seven two-digit pieces of the date; the pieces
 * then pick bytes from the images, and the last nine digits of the collected text become each
 * number. The random sequence runs on from the shuffle into GetCurrent, so adding, dropping or
 * moving a draw can change the result. A step that fails gives no seed at all.
 */
#include "Code/Core/ZUVCrypto.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Media/ImageCodec.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire {
namespace {

struct KeySettings {
    std::string fallbackDigits;
    std::string NoiseColorsImage;
    std::string QRIcon;
    ZUV_RECORD(KeySettings, fallbackDigits, NoiseColorsImage, QRIcon)
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

void Fail(const char* why) {
    // Never the token or its date: they are the match's key input.
    Log::Show(std::string("ZUVCrypto: no match seed: ") + why, Log::LogType::ERROR);
}

// The bytes of one key image as shipped; empty (logged) when missing or not a whole PNG.
std::vector<uint8_t> ReadKeyImage(const std::string& path, const char* name) {
    std::optional<std::vector<uint8_t>> bytes;
    if (!path.empty()) bytes = Engine::BuildSettings::ReadAssetBytes(path);
    // Decoding is only a check and the pixels are dropped. The seed uses the file's own bytes, so
    // saving the same picture again with other compression would change the seeds.
    Engine::ImageCodec::Image image;
    std::string error;
    if (!bytes || Engine::ImageCodec::DetectFormat(*bytes) != Engine::ImageCodec::Format::Png ||
        !Engine::ImageCodec::DecodePng(*bytes, image, error)) {
        Log::Show(std::string("ZUVCrypto: the key image ") + name + " is missing or not a PNG",
                  Log::LogType::ERROR);
        return {};
    }
    return std::move(*bytes);
}

}  // namespace

std::string SeedKeys::LoadFallbackDigits() {
    return LoadSettingsRecord<KeySettings>(SETTINGS_NAME).fallbackDigits;
}

SeedKeys SeedKeys::LoadFromAssets() {
    KeySettings settings = LoadSettingsRecord<KeySettings>(SETTINGS_NAME);
    return SeedKeys{ReadKeyImage(settings.NoiseColorsImage, "NoiseColorsImage"),
                    ReadKeyImage(settings.QRIcon, "QRIcon"), settings.fallbackDigits};
}

ZUVCrypto::ZUVCrypto(std::string token, std::string tokenDate)
    : _token(std::move(token)),
      _tokenDate(std::move(tokenDate)),
      m_fallbackDigits(SeedKeys::LoadFallbackDigits()) {
    // Without a manager both images stay empty, and GetSeed then fails in InitArrays.
    if (ZUVManager* manager = ZUVManager::Instance()) {
        _encodedImage = manager->NoiseColorsImage;
        _encodedQROld = manager->QRIcon;
    }
}

ZUVCrypto::ZUVCrypto(std::string token, std::string tokenDate, SeedKeys keys)
    : _token(std::move(token)),
      _tokenDate(std::move(tokenDate)),
      m_fallbackDigits(std::move(keys.fallbackDigits)),
      _encodedImage(std::move(keys.encodedImage)),
      _encodedQROld(std::move(keys.encodedQROld)) {}

std::optional<Seed> ZUVCrypto::GetSeed() {
    if (!InitArrays()) return std::nullopt;
    // Has to follow the shuffle with no other draw between them. GetOldSeed draws nothing from an
    // existing table, so it cannot disturb the sequence.
    std::optional<int32_t> current = GetCurrent();
    if (!current) return std::nullopt;
    std::optional<int32_t> oldFormat = GetOldSeed();
    if (!oldFormat) return std::nullopt;
    return Seed(*current, *oldFormat);
}

bool ZUVCrypto::InitArrays() {
    if (_encodedImage.empty() || _encodedQROld.empty()) {
        Fail("a key image is missing");
        return false;
    }
    // A table already built is kept, and the generator is not seeded again.
    return !_tableIndex.empty() || GenerateIndexTable();
}

bool ZUVCrypto::GenerateIndexTable() {
    // Checking all 14 characters here lets PieceValue read two digits per piece without checks of
    // its own. Text after them is ignored.
    if (_tokenDate.size() < 2 * PIECES || !AllDigits(std::string_view(_tokenDate).substr(0, 2 * PIECES))) {
        Fail("the token date does not start with 14 digits");
        return false;
    }
    std::string digits;
    std::copy_if(_token.begin(), _token.end(), std::back_inserter(digits), IsDigit);
    if (digits.empty()) {
        if (m_fallbackDigits.empty() || !AllDigits(m_fallbackDigits)) {
            Fail("the fallback digits of the build are not a decimal number");
            return false;
        }
        digits = m_fallbackDigits;
    }
    // A token "12ab345678" gives the digits 12345678, cut to 123456.
    if (digits.size() >= 7) digits.resize(6);

    std::vector<std::string> table;
    // A date "20240131235959" gives 20, 24, 01, 31, 23, 59, 59.
    for (int32_t i = 0; i < PIECES; ++i) table.push_back(_tokenDate.substr(2 * i, 2));
    // At most six digits, so always within an int.
    int32_t shuffleSeed = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shuffleSeed);
    ZuvRandom::InitState(shuffleSeed);
    BasicSuffle(table);
    // Stored only after every check has passed, so a failed attempt leaves the table empty and the
    // next call tries again.
    _tableIndex = std::move(table);
    return true;
}

void ZUVCrypto::BasicSuffle(std::vector<std::string>& array) {
    const auto count = static_cast<int32_t>(array.size());
    // The last pass can only swap the final piece with itself, but its Range call still belongs to
    // the sequence that GetCurrent continues.
    for (int32_t i = 0; i < count; ++i) {
        int32_t r = ZuvRandom::Range(i, count);
        std::swap(array[i], array[r]);
    }
}

int32_t ZUVCrypto::PieceValue(int32_t i) const {
    const std::string& piece = _tableIndex[i];
    return (piece[0] - '0') * 10 + (piece[1] - '0');
}

std::optional<int32_t> ZUVCrypto::GetCurrent() {
    const auto length = static_cast<int32_t>(_encodedImage.size());
    int32_t a = PieceValue(0);
    // Only the first index needs this check, since the later ones wrap around the image length.
    if (a >= length) {
        Fail("the first index runs past the key image");
        return std::nullopt;
    }
    std::string s = std::to_string(_encodedImage[a]);
    for (int32_t i = 1; i < PIECES; ++i) {
        int32_t v = PieceValue(i);
        int32_t d = ZuvRandom::Range(0, 100);
        // A piece of 00 would cancel the draw, so the draw is added alone: with a draw of 4, piece
        // 31 moves the index by 124 and piece 00 by 4. The sum stays below 60000, far from
        // overflow.
        a += v != 0 ? v * d : d;
        uint8_t b = _encodedImage[a % length];
        // Scaled to 0 to 100 and cut to a whole number: byte 128 gives 50, and byte 20 gives 7,
        // written as "07". Only byte 255 gives three digits.
        auto scaled = static_cast<int32_t>(Remap(b, 0, 255, 0, 100));
        if (scaled < 10) s += '0';
        s += std::to_string(scaled);
    }
    return GetSeedFromTheEnd(s, 9);
}

std::optional<int32_t> ZUVCrypto::GetOldSeed() {
    if (!InitArrays()) return std::nullopt;
    const auto length = static_cast<int32_t>(_encodedQROld.size());
    int32_t a = PieceValue(0);
    std::string t;
    for (int32_t i = 0; i < PIECES; ++i) {
        // A plain running sum: pieces 20, 24 and 01 read bytes 20, 44 and 45. It does not wrap, so
        // a sum past the end fails.
        if (i > 0) a += PieceValue(i);
        if (a >= length) {
            Fail("the old-format index runs past the key image");
            return std::nullopt;
        }
        // Bytes go in unscaled and unpadded, so the text has 7 to 21 digits.
        t += std::to_string(_encodedQROld[a]);
    }
    return GetSeedFromTheEnd(t, 9);
}

std::optional<int32_t> ZUVCrypto::GetSeedFromTheEnd(const std::string& seed, int32_t totalDigits) {
    // Text shorter than the wanted length is used whole. Nine digits always fit an int32_t; a
    // longer tail that does not fit gives no value.
    std::size_t take = std::min(seed.size(), static_cast<std::size_t>(std::max(totalDigits, 0)));
    std::string_view tail = std::string_view(seed).substr(seed.size() - take);
    int32_t value = 0;
    if (tail.empty() || !AllDigits(tail)) return std::nullopt;
    auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), value);
    if (error != std::errc()) return std::nullopt;
    return value;
}

float ZUVCrypto::Remap(float val, float in1, float in2, float out1, float out2) {
    // The ends in1 and in2 must differ, as their difference is the divisor.
    return (val - in1) * (out2 - out1) / (in2 - in1) + out1;
}

}  // namespace VEDErire
