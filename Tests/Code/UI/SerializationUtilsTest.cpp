/*
 * Checks conversions in both directions: pictures to text and back, and byte arrays to a
 * serialized stream and back. Failures are reported as an empty result plus an error line, so each
 * test looks at both the returned value and the captured log. The fixture gives the logger a
 * configuration of its own for the length of a test.
 */
#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/UI/SerializationUtils.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/NrbfByteArray.h"
#include "Engine/Media/Texture2D.h"
#include "Tests/Support/LogCapture.h"

using VEDErire::SerializationUtils;

namespace {

class SerializationUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The logger keeps a callback that returns the address of a fixture member. TearDown
        // replaces it with an empty one so that it cannot point into a destroyed object.
        VEDErire::Log::SetConfigSource([this] { return &debug; });
    }
    void TearDown() override { VEDErire::Log::SetConfigSource({}); }

    VEDErire::ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::LogCapture log;
};

// Red follows the column and green the row, so pixels differ by position and a mix-up of axes
// would show. The largest values, 5 * 40 = 200 and 3 * 60 = 180, fit into a byte. Width and height
// differ for the same reason.
Engine::Texture2D Picture() {
    Engine::Texture2D texture(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            texture.SetPixel(x, y, {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 128, 255});
    return texture;
}

}  // namespace

TEST_F(SerializationUtilsTest, APictureComesBackFromItsTextWithItsSize) {
    std::string text = SerializationUtils::SerializeSprite(Picture());
    ASSERT_FALSE(text.empty());
    std::shared_ptr<Engine::Texture2D> back = SerializationUtils::DeserializeSprite(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 6);
    EXPECT_EQ(back->height(), 4);

    // A PNG's text is read as well.
    std::shared_ptr<Engine::Texture2D> png =
        SerializationUtils::DeserializeSprite(Engine::Crypto::Base64Encode(Picture().EncodeToPNG()));
    ASSERT_TRUE(png);
    // PNG is lossless, so the corner pixel can be compared exactly: red 200, green 180, blue 128.
    // For the picture's own text above, just the size is compared.
    EXPECT_EQ(png->GetPixel(5, 3), Picture().GetPixel(5, 3));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SerializationUtilsTest, DamagedPictureTextGivesNothingWithTheErrorLine) {
    // Three kinds of damage: no text, text that is not Base64, and valid Base64 whose three bytes
    // are no image.
    for (const std::string& text : {std::string(), std::string("not base64!"),
                                    Engine::Crypto::Base64Encode(std::vector<uint8_t>{1, 2, 3})}) {
        SCOPED_TRACE(text);
        // Cleared on each pass so that every input has to produce its own error line.
        log.Clear();
        EXPECT_FALSE(SerializationUtils::DeserializeSprite(text));
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "Invalid image string or unable to deserialize"));
    }
}

TEST_F(SerializationUtilsTest, ByteArraysGoThroughMsNrbfAndBack) {
    SerializationUtils::Bytes bytes{0, 1, 2, 254, 255};
    std::optional<SerializationUtils::Bytes> stream = SerializationUtils::SerializeToByteArray(bytes);
    ASSERT_TRUE(stream);
    // The stream must match the codec's output byte for byte, not merely survive the round trip.
    EXPECT_EQ(*stream, Engine::Nrbf::WriteByteArray(bytes));
    EXPECT_EQ(SerializationUtils::Deserialize<SerializationUtils::Bytes>(stream), bytes);

    // An absent value is ordinary input: it gives an absent result in both directions and logs no
    // error.
    EXPECT_FALSE(SerializationUtils::SerializeToByteArray(std::nullopt));
    EXPECT_FALSE(SerializationUtils::Deserialize<SerializationUtils::Bytes>(std::nullopt));
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(SerializationUtilsTest, BytesOfAnotherShapeGiveNothingWithAnErrorLine) {
    SerializationUtils::Bytes stream = Engine::Nrbf::WriteByteArray(SerializationUtils::Bytes{1, 2, 3});
    // Cutting the final byte leaves a stream with a valid start, so the reader has to notice the
    // incomplete end; the 9, 9, 9 input below is wrong from the first byte.
    stream.pop_back();  // no end record
    EXPECT_FALSE(SerializationUtils::Deserialize<SerializationUtils::Bytes>(stream));
    EXPECT_FALSE(
        SerializationUtils::Deserialize<SerializationUtils::Bytes>(SerializationUtils::Bytes{9, 9, 9}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "SerializationUtils: the bytes hold no byte array"));
}
