/*
 * Checks how an image fetched from a loopback server becomes a texture, and how the request
 * reports a body it cannot decode. The tests draw a picture, encode it, serve the bytes under a
 * path and pass that path to Fetch, which steps frames until the request is done. GetContent then
 * yields the texture, or null after a failure. The back end's authority file must be registered
 * before a request starts, so the fixture does that in SetUp and clears it in TearDown.
 */
#include "Engine/Net/WebRequestTexture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Media/Texture2D.h"
#include "Engine/Net/TlsSettings.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace {

using Engine::Color32;
using Engine::DownloadHandlerTexture;
using Engine::Texture2D;
using Engine::WebRequest;
using Engine::WebRequestTexture;
using Result = Engine::WebRequest::Result;
using namespace std::chrono_literals;

// Draws gradients, so that a flipped axis or swapped channel changes the pixels. Both sides must
// be at least 2, because the scale divides by width - 1 and height - 1. With alpha the values lie
// between 55 and 254: at x = 39, y = 23 it is 55 + 62 = 117.
Texture2D Picture(int width, int height, bool withAlpha) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture.SetPixel(x, y,
                             {static_cast<std::uint8_t>(x * 255 / (width - 1)),
                              static_cast<std::uint8_t>(y * 255 / (height - 1)), 96,
                              static_cast<std::uint8_t>(withAlpha ? 55 + (x + y) % 200 : 255)});
    return texture;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

class WebRequestTextureTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile()); }
    void TearDown() override { Engine::TlsSettings::ClearExtraAuthorities(); }

    // Takes the path without its leading slash, while ServeFile takes it with one. The wait uses
    // EXPECT_TRUE because gtest's fatal ASSERT macros do not compile in a function that returns a
    // value; after 20 seconds the caller gets the request back even if it is unfinished.
    std::shared_ptr<WebRequest> Fetch(const std::string& path) {
        auto request = WebRequestTexture::GetTexture(backEnd.BaseUrl() + path);
        request->SendWebRequest();
        EXPECT_TRUE(Tests::StepUntilIo(
            runner, [&] { return request->isDone(); }, 20s));
        return request;
    }

    Tests::FrameRunner runner;
    Tests::LoopbackBackEnd backEnd;
};

TEST_F(WebRequestTextureTest, APngDownloadsIntoTheSamePixels) {
    const Texture2D source = Picture(40, 24, true);
    backEnd.ServeFile("/art/badge.png", AsString(source.EncodeToPNG()), "image/png");
    auto request = Fetch("art/badge.png");
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    auto texture = DownloadHandlerTexture::GetContent(*request);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 24);
    EXPECT_EQ(texture->GetRawTextureData(), source.GetRawTextureData());
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebRequestTextureTest, AJpegDownloadsIntoNearlyTheSamePixels) {
    const Texture2D source = Picture(64, 32, false);
    backEnd.ServeFile("/art/photo.jpg", AsString(source.EncodeToJPG(92)), "image/jpeg");
    auto request = Fetch("art/photo.jpg");
    ASSERT_EQ(request->result(), Result::Success) << request->error();
    auto texture = DownloadHandlerTexture::GetContent(*request);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->width(), 64);
    ASSERT_EQ(texture->height(), 32);
    int worst = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            Color32 a = source.GetPixel(x, y), b = texture->GetPixel(x, y);
            // The channels are promoted to int before the subtraction, so 10 - 20 gives -10 and
            // counts as 10 rather than wrapping.
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            EXPECT_EQ(b.a, 255);
        }
    EXPECT_LE(worst, 16);
}

TEST_F(WebRequestTextureTest, ABodyThatIsNoImageIsADataProcessingError) {
    std::string png = AsString(Picture(32, 32, true).EncodeToPNG());
    std::string jpeg = AsString(Picture(32, 32, false).EncodeToJPG(80));
    struct Case {
        const char* name;
        std::string body;
        const char* reason;
    };
    // The four bodies are all served as image/png, so the JPEG case also shows that the error
    // follows the bytes and not the declared type.
    const Case cases[] = {
        {"png cut in half", png.substr(0, png.size() / 2), "PNG"},
        {"jpeg cut in half", jpeg.substr(0, jpeg.size() / 2), "JPEG"},
        {"a web page", "<html><body>offline</body></html>", "neither PNG nor JPEG"},
        {"empty", "", "no image data"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/art/bad" + std::to_string(index++);
        backEnd.ServeFile(path, c.body, "image/png");
        // Errors add up over the loop, so each case compares with the count just before its own
        // request.
        const int errorsBefore = runner.ErrorCount();
        auto request = Fetch(path.substr(1));
        EXPECT_EQ(request->result(), Result::DataProcessingError);
        EXPECT_EQ(request->responseCode(), 200);
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << request->error();
        EXPECT_EQ(DownloadHandlerTexture::GetContent(*request), nullptr);
        // The bytes that came are still there to inspect.
        EXPECT_EQ(request->downloadHandler()->data().size(), c.body.size());
        EXPECT_EQ(request->downloadHandler()->error(), request->error());
        EXPECT_GT(runner.ErrorCount(), errorsBefore);
    }

    // The app goes on: a good picture still loads.
    backEnd.ServeFile("/art/good.png", png, "image/png");
    auto good = Fetch("art/good.png");
    EXPECT_EQ(good->result(), Result::Success) << good->error();
    EXPECT_NE(DownloadHandlerTexture::GetContent(*good), nullptr);
}

TEST_F(WebRequestTextureTest, AnHttpErrorIsNotDecoded) {
    // Nothing is served at this path, hence the 404. The absent LoadImage line shows that the
    // error body was not handed to the decoder.
    auto request = Fetch("art/missing.png");
    EXPECT_EQ(request->result(), Result::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(DownloadHandlerTexture::GetContent(*request), nullptr);
    EXPECT_FALSE(runner.Logged(Engine::LogType::Error, "Texture2D.LoadImage"));
}

TEST_F(WebRequestTextureTest, GetContentOfAnotherKindOfRequestIsNullWithALogLine) {
    // This request is never sent; the log line must name the missing texture handler as the cause,
    // not a missing answer.
    auto request = WebRequest::Get(backEnd.BaseUrl() + "art/x.png");
    EXPECT_EQ(DownloadHandlerTexture::GetContent(*request), nullptr);
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "no texture handler"));
}

}  // namespace
