/*
 * Checks ScaleBilinear against values worked out by hand, then its handling of row order,
 * transparency and bad input. The sums rest on pixel centres: target pixel i samples the source at
 * (i + 0.5) * source size / target size - 0.5, clamped at the edges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Media/TextureScale.h"
#include "Tests/Support/LogCapture.h"

using namespace Engine;

namespace {

// Pixels are given row by row from the bottom, and there must be exactly w * h of them for
// SetPixels32 to take them.
Texture2D Make(int w, int h, std::vector<Color32> pixels) {
    Texture2D t(w, h);
    t.SetPixels32(pixels);
    return t;
}

constexpr Color32 Grey(std::uint8_t v) {
    return {v, v, v, 255};
}

TEST(ScaleBilinear, MatchesHandComputedPixels) {
    // Centres of 4 pixels over 2: -0.25 (clamped), 0.25, 0.75, 1.25 (clamped).
    Texture2D ramp = ScaleBilinear(Make(2, 1, {Grey(0), Grey(255)}), 4, 1);
    ASSERT_EQ(ramp.width(), 4);
    // Results are rounded to the nearest value: 0.25 * 255 = 63.75 becomes 64 and 0.75 * 255 =
    // 191.25 becomes 191.
    EXPECT_EQ(ramp.GetPixels32(), (std::vector<Color32>{Grey(0), Grey(64), Grey(191), Grey(255)}));

    // Down to one pixel: the centre sits between all four.
    Texture2D quad = Make(2, 2, {{200, 0, 0, 255}, {0, 100, 0, 255}, {0, 0, 40, 255}, {40, 40, 40, 255}});
    // Each channel is the mean of four: red (200 + 0 + 0 + 40) / 4 = 60, green 140 / 4 = 35, blue
    // 80 / 4 = 20.
    EXPECT_EQ(ScaleBilinear(quad, 1, 1).GetPixel(0, 0), (Color32{60, 35, 20, 255}));

    // Up 2x2 to 4x4: pixel (1, 2) samples x 0.25, y 0.75 between the four.
    Texture2D up = ScaleBilinear(Make(2, 2, {Grey(0), Grey(100), Grey(200), Grey(40)}), 4, 4);
    // rows: bottom (0,100) top (200,40); x=0.25 -> bottom 25, top 160; y=0.75 -> 126.25
    EXPECT_EQ(up.GetPixel(1, 2), Grey(126));
    EXPECT_EQ(up.GetPixel(0, 0), Grey(0));
    EXPECT_EQ(up.GetPixel(3, 3), Grey(40));
}

TEST(ScaleBilinear, SameSizeIsACopyAndRowsKeepTheirOrder) {
    Texture2D t = Make(3, 2, {Grey(1), Grey(2), Grey(3), Grey(4), Grey(5), Grey(6)});
    EXPECT_EQ(ScaleBilinear(t, 3, 2).GetRawTextureData(), t.GetRawTextureData());
    Texture2D tall = ScaleBilinear(Make(1, 2, {Grey(0), Grey(250)}), 1, 4);
    EXPECT_EQ(tall.GetPixel(0, 0), Grey(0));  // the bottom stays at the bottom
    EXPECT_EQ(tall.GetPixel(0, 3), Grey(250));
}

TEST(ScaleBilinear, TransparentNeighboursDoNotDarkenColour) {
    Texture2D t = Make(2, 1, {{255, 0, 0, 255}, {0, 0, 0, 0}});
    Texture2D half = ScaleBilinear(t, 1, 1);
    // Colour is weighted by alpha, so the clear pixel adds none and red stays 255, where a plain
    // mean would give about 128. Alpha itself is averaged: 127.5 becomes 128.
    EXPECT_EQ(half.GetPixel(0, 0), (Color32{255, 0, 0, 128}));
}

TEST(ScaleBilinear, BadInputLogsAndGivesEmpty) {
    Engine::Testing::LogCapture logs;
    const Texture2D one = Make(1, 1, {Grey(9)});
    struct Case {
        // Points at none or one, which must outlive the cases.
        const Texture2D* source;
        int w, h;
    };
    const Texture2D none;
    for (Case c : {Case{&none, 4, 4}, Case{&one, 0, 4}, Case{&one, 4, -1}, Case{&one, 100000, 2}})
        EXPECT_TRUE(ScaleBilinear(*c.source, c.w, c.h).empty()) << c.w << "x" << c.h;
    int errors = 0;
    for (const auto& line : logs.Lines())
        if (line.type == LogType::Error && line.text.find("ScaleBilinear") != std::string::npos) ++errors;
    // One error for each bad call, with the function's name in it.
    EXPECT_EQ(errors, 4);
}

}  // namespace
