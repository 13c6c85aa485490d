/*
 * Checks PNG and JPEG encoding and decoding on raw RGBA images, then the same formats through
 * Texture2D. Pattern and Gradient supply source images that go through an encoder and back through
 * ImageCodec::Decode for comparison. Inputs the encoder does not produce are put together byte by
 * byte in HandmadePng. The failure tests look at the result, the reason given and whether the
 * output or the texture stayed as it should. Codec images hold the top row first while Texture2D
 * counts rows from the bottom, so the texture tests also cover that flip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Media/ImageCodec.h"
#include "Engine/Media/Texture2D.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::Color32;
using Engine::ImageCodec;
using Engine::Texture2D;

// Catches log lines and keeps the console quiet.
class LogCapture {
public:
    // The sink captures a raw this, so the object must stay where it was built until the
    // destructor takes the sink out again.
    LogCapture() {
        Engine::Debug::SetConsoleEcho(false);
        m_sink = Engine::Debug::AddSink([this](Engine::LogType type, std::string_view line) {
            // The line arrives as a view, so the text is copied into a string of its own before
            // the callback returns.
            if (type == Engine::LogType::Error) errors.emplace_back(line);
        });
    }
    // The sink goes first, so no callback can reach errors once the vector is destroyed. Echo is
    // switched on whatever it was before the capture.
    ~LogCapture() {
        Engine::Debug::RemoveSink(m_sink);
        Engine::Debug::SetConsoleEcho(true);
    }
    std::vector<std::string> errors;

private:
    int m_sink = 0;
};

// Fills all four channels with values that depend on the position, so that swapped rows, columns
// or channels show up in a comparison.
ImageCodec::Image Pattern(int width, int height) {
    ImageCodec::Image image{width, height, Bytes(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // The max keeps an image one pixel wide or high from dividing by zero; its ramp is
            // then just 0. At width 17, x = 8 gives 8 * 255 / 16 = 127.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) & 0xFF);
            // The multiplication binds before the mask, so alpha falls by 5 per step and wraps: x
            // + y = 10 gives 255 - 50 = 205.
            p[3] = static_cast<std::uint8_t>(255 - ((x + y) * 5 & 0xFF));
        }
    return image;
}

// Smooth colour fields: what JPEG keeps well.
ImageCodec::Image Gradient(int width, int height) {
    ImageCodec::Image image = Pattern(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        // The blue of Pattern jumps from pixel to pixel, which a lossy codec blurs, so it is made
        // flat. Alpha is set to opaque because JPEG carries none.
        image.rgba[i + 2] = 128;
        image.rgba[i + 3] = 255;
    }
    return image;
}

// A minimal PNG writer for inputs the encoder never makes (grey pixels, absurd sizes):
// deflate stored blocks, no compression.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Inverting on entry and on return lets a caller continue a checksum by passing the previous
    // result as crc.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Appends the highest byte first, the order PNG and the zlib checksum use: 258 becomes 0, 0, 1, 2.
void PutU32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    // The length written before covers the data alone, while the checksum covers type and data
    // together, hence the joined body.
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutU32(out, Crc32(body.data(), body.size()));
}

// The scanlines must already hold a filter byte before each row. They go into a single stored
// block whose length field has 16 bits, so they may not exceed 65535 bytes. Nothing compares them
// with width and height, which lets a test claim any size.
Bytes HandmadePng(std::uint32_t width, std::uint32_t height, std::uint8_t colorType, const Bytes& scanlines) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    PutU32(ihdr, width);
    PutU32(ihdr, height);
    // Bit depth 8 and the colour type, then compression, filter and interlace methods, all 0.
    ihdr.insert(ihdr.end(), {8, colorType, 0, 0, 0});
    PutChunk(png, "IHDR", ihdr);
    // Two bytes of zlib header, then 1 for a final stored block, then the length with its low byte
    // first and the complement of that length.
    Bytes zlib = {0x78,
                  0x01,
                  0x01,
                  static_cast<std::uint8_t>(scanlines.size() & 0xFF),
                  static_cast<std::uint8_t>(scanlines.size() >> 8),
                  static_cast<std::uint8_t>(~scanlines.size() & 0xFF),
                  static_cast<std::uint8_t>((~scanlines.size() >> 8) & 0xFF)};
    zlib.insert(zlib.end(), scanlines.begin(), scanlines.end());
    std::uint32_t a = 1, b = 0;
    // Adler-32: b must add the a that was just updated. The six bytes 0, 0, 255, 0, 128, 64 end
    // with a = 448 and b = 1346.
    for (std::uint8_t c : scanlines) a = (a + c) % 65521, b = (b + a) % 65521;
    PutU32(zlib, (b << 16) | a);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", {});
    return png;
}

TEST(ImageCodecTest, PngRoundTripIsExactForEverySize) {
    // One pixel, an odd size, and a very wide and a very tall image, so that a mix-up of width and
    // height cannot pass.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{17, 9}, std::pair{64, 3}, std::pair{3, 64}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ImageCodec::Image source = Pattern(w, h);
        std::string error;
        Bytes png = ImageCodec::EncodePng(source, error);
        ASSERT_FALSE(png.empty()) << error;
        EXPECT_EQ(ImageCodec::DetectFormat(png), ImageCodec::Format::Png);
        ImageCodec::Image decoded;
        ASSERT_TRUE(ImageCodec::Decode(png, decoded, error)) << error;
        EXPECT_EQ(decoded.width, w);
        EXPECT_EQ(decoded.height, h);
        EXPECT_EQ(decoded.rgba, source.rgba);
    }
}

TEST(ImageCodecTest, JpegRoundTripStaysCloseAndDropsAlpha) {
    ImageCodec::Image source = Gradient(48, 32);
    std::string error;
    Bytes jpeg = ImageCodec::EncodeJpeg(source, 95, error);
    ASSERT_FALSE(jpeg.empty()) << error;
    EXPECT_EQ(ImageCodec::DetectFormat(jpeg), ImageCodec::Format::Jpeg);
    ImageCodec::Image decoded;
    ASSERT_TRUE(ImageCodec::Decode(jpeg, decoded, error)) << error;
    ASSERT_EQ(decoded.width, 48);
    ASSERT_EQ(decoded.height, 32);
    int worst = 0;
    for (std::size_t i = 0; i < source.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(source.rgba[i + c] - decoded.rgba[i + c]));
        // A JPEG has no alpha to give back, so the decoder has to fill in opaque.
        EXPECT_EQ(decoded.rgba[i + 3], 255);
    }
    // The limit applies to the worst single channel of the whole image, not to an average.
    EXPECT_LE(worst, 12);
}

TEST(ImageCodecTest, JpegQualityTradesSizeForFidelity) {
    ImageCodec::Image source = Pattern(64, 64);
    std::string error;
    Bytes low = ImageCodec::EncodeJpeg(source, 10, error);
    Bytes high = ImageCodec::EncodeJpeg(source, 100, error);
    Bytes clampedLow = ImageCodec::EncodeJpeg(source, -5, error);
    ASSERT_FALSE(low.empty());
    ASSERT_FALSE(high.empty());
    EXPECT_LT(low.size(), high.size());
    // Quality -5 is expected to act as 1, byte for byte, which also relies on equal input encoding
    // to equal output.
    EXPECT_EQ(clampedLow, ImageCodec::EncodeJpeg(source, 1, error));
}

TEST(ImageCodecTest, GreyPngDecodesToOpaqueRgba) {
    // Two rows of two grey pixels, filter byte 0 before each row.
    Bytes png = HandmadePng(2, 2, 0, {0, 0, 255, 0, 128, 64});
    ImageCodec::Image decoded;
    std::string error;
    ASSERT_TRUE(ImageCodec::Decode(png, decoded, error)) << error;
    ASSERT_EQ(decoded.width, 2);
    ASSERT_EQ(decoded.height, 2);
    // Each grey value is repeated in red, green and blue with alpha 255; 128 becomes 128, 128,
    // 128, 255.
    EXPECT_EQ(decoded.rgba, (Bytes{0, 0, 0, 255, 255, 255, 255, 255, 128, 128, 128, 255, 64, 64, 64, 255}));
}

TEST(ImageCodecTest, EncodersRefuseImagesThatDoNotAddUp) {
    std::string error;
    EXPECT_TRUE(ImageCodec::EncodePng({0, 0, {}}, error).empty());
    EXPECT_FALSE(error.empty());
    error.clear();
    // A 4 x 4 image needs 4 * 4 * 4 = 64 bytes, so 10 must be refused before any pixel is read.
    EXPECT_TRUE(ImageCodec::EncodeJpeg({4, 4, Bytes(10)}, 80, error).empty());
    EXPECT_NE(error.find("does not match"), std::string::npos);
}

// Works on its own copy. The min keeps resize from padding with zeros when keep is larger than the
// data.
Bytes Truncated(Bytes bytes, std::size_t keep) {
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

TEST(ImageCodecTest, DamagedOrForeignDataFailsWithAReason) {
    std::string error;
    Bytes png = ImageCodec::EncodePng(Pattern(32, 32), error);
    Bytes jpeg = ImageCodec::EncodeJpeg(Gradient(32, 32), 80, error);
    Bytes badCrc = png;
    badCrc[png.size() / 2] ^= 0x55;  // inside the image data
    // At four bytes a pixel this header claims 40,000,000,000 bytes but brings five, so the size
    // has to be refused on the header's word.
    Bytes hugePng = HandmadePng(100000, 100000, 6, {0, 1, 2, 3, 4});
    Bytes badJpegBody = jpeg;
    // The last two bytes are left alone, so the file still ends with its end marker and the damage
    // lies in the body.
    for (std::size_t i = jpeg.size() / 2; i < jpeg.size() - 2; ++i) badJpegBody[i] = 0xFF;

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "no image data"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "neither PNG nor JPEG"},
        {"gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "neither PNG nor JPEG"},
        {"png signature only", Truncated(png, 8), "PNG"},
        {"png cut in half", Truncated(png, png.size() / 2), "PNG"},
        {"png bad crc", badCrc, "PNG"},
        {"png absurd size", hugePng, "too large"},
        {"jpeg markers only", Truncated(jpeg, 4), "JPEG"},
        {"jpeg cut in half", Truncated(jpeg, jpeg.size() / 2), "JPEG"},
        {"jpeg scrambled", badJpegBody, "JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCodec::Image out;
        // Without the clear, a reason left by the case before could satisfy the search below.
        error.clear();
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(out.rgba.empty());
    }
}

TEST(Texture2DTest, RowsRunBottomToTopThroughTheFiles) {
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, {255, 0, 0, 255});  // lower left
    texture.SetPixel(2, 1, {0, 0, 255, 128});  // upper right
    Bytes png = texture.EncodeToPNG();
    ImageCodec::Image file;
    std::string error;
    ASSERT_TRUE(ImageCodec::Decode(png, file, error)) << error;
    // In the file the top row comes first.
    EXPECT_EQ(file.rgba[(1 * 3 + 0) * 4 + 0], 255);
    // The texture's upper right pixel (2, 1) is in file row 0, so its bytes start at (0 * 3 + 2) *
    // 4 = 8.
    EXPECT_EQ(file.rgba[(0 * 3 + 2) * 4 + 2], 255);
    EXPECT_EQ(file.rgba[(0 * 3 + 2) * 4 + 3], 128);

    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetRawTextureData(), texture.GetRawTextureData());
    EXPECT_EQ(loaded.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(loaded.GetPixel(2, 1), (Color32{0, 0, 255, 128}));
}

TEST(Texture2DTest, JpegRoundTripThroughTheTexture) {
    Texture2D texture(16, 16);
    std::vector<Color32> colors(256);
    // Red grows by 1 per pixel and 16 per row. Alpha 40 is there to be lost: the loaded picture
    // must be opaque.
    for (int i = 0; i < 256; ++i) colors[i] = {static_cast<std::uint8_t>(i), 90, 200, 40};
    ASSERT_TRUE(texture.SetPixels32(colors));
    Bytes jpeg = texture.EncodeToJPG(90);
    Texture2D loaded;
    ASSERT_TRUE(loaded.LoadImage(jpeg));
    ASSERT_EQ(loaded.width(), 16);
    Color32 mid = loaded.GetPixel(8, 8);
    EXPECT_NEAR(mid.r, 8 * 16 + 8, 16);
    EXPECT_NEAR(mid.g, 90, 8);
    EXPECT_NEAR(mid.b, 200, 8);
    EXPECT_EQ(mid.a, 255);
}

TEST(Texture2DTest, FailedLoadKeepsTheTextureAndLogs) {
    LogCapture logs;
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, {1, 2, 3, 4});
    // A copy, so that it still shows the old pixels if the failed load were to change the texture.
    const Bytes before = texture.GetRawTextureData();
    std::string error;
    // Starts with the bytes a JPEG starts with, followed by nothing usable.
    const Bytes junk = {0xFF, 0xD8, 0xFF, 0x00, 0x12};
    EXPECT_FALSE(texture.LoadImage(junk, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetRawTextureData(), before);
    ASSERT_EQ(logs.errors.size(), 1u);
    EXPECT_NE(logs.errors[0].find("Texture2D.LoadImage"), std::string::npos);
}

TEST(Texture2DTest, BadArgumentsAreLoggedNotFatal) {
    LogCapture logs;
    Texture2D empty;
    EXPECT_TRUE(empty.EncodeToPNG().empty());
    EXPECT_TRUE(empty.EncodeToJPG().empty());
    Texture2D negative(-1, 4);
    EXPECT_TRUE(negative.empty());
    Texture2D small(2, 2);
    EXPECT_FALSE(small.SetPixels32(std::vector<Color32>(3)));
    EXPECT_EQ(small.GetPixel(5, 5), Color32{});
    small.SetPixel(-1, 0, {9, 9, 9, 9});
    // Neither the list of 3 colours for 4 pixels nor the write at x = -1 may leave a trace in the
    // 2 * 2 * 4 = 16 bytes.
    EXPECT_EQ(small.GetRawTextureData(), Bytes(16, 0));
    // Six misuses above, four errors in total: the count has to be adjusted if a call gains or
    // loses its message.
    EXPECT_EQ(logs.errors.size(), 4u);
}

}  // namespace
