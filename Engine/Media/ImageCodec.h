#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// PNG and JPEG to and from 8-bit RGBA. Rows run top to bottom here, as they do in the files.
// Nothing throws: a failure returns false or an empty buffer and says why in `error`.
class ImageCodec {
public:
    enum class Format { Unknown, Png, Jpeg };

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    };

    // Larger images are refused before any pixel memory is taken (a few header bytes could
    // otherwise ask for gigabytes).
    static constexpr int MAX_SIDE = 16384;
    static constexpr std::int64_t MAX_PIXELS = 8192LL * 8192LL;

    static Format DetectFormat(std::span<const std::uint8_t> bytes);

    static bool Decode(std::span<const std::uint8_t> bytes, Image& out, std::string& error);
    static bool DecodePng(std::span<const std::uint8_t> bytes, Image& out, std::string& error);
    static bool DecodeJpeg(std::span<const std::uint8_t> bytes, Image& out, std::string& error);

    // JPEG has no alpha: it is dropped. Quality is clamped to 1..100.
    static std::vector<std::uint8_t> EncodePng(const Image& image, std::string& error);
    static std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality, std::string& error);
};

}  // namespace Engine
