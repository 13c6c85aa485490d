#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Screen.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Window/Window.h"
#include "Tests/Code/UI/Widgets/CarouselFixture.h"

namespace {

bool Near(Engine::Color32 pixel, Engine::Color colour, int tolerance = 3) {
    auto close = [tolerance](int a, float b) {
        return std::abs(a - static_cast<int>(std::lround(b * 255))) <= tolerance;
    };
    return close(pixel.r, colour.r) && close(pixel.g, colour.g) && close(pixel.b, colour.b);
}

int Luma(Engine::Color32 p) {
    return (p.r * 3 + p.g * 6 + p.b) / 10;
}

// An off-screen picture of a carousel of labelled boxes: each box its colour, the gaps the
// background, and each label's ink inside its box.
class CarouselScreenshotTest : public Tests::CarouselFixture {
protected:
    CarouselScreenshotTest() { window.backgroundColor = Engine::Color::White(); }

    Engine::Window& window = Engine::Window::Get();
};

TEST_F(CarouselScreenshotTest, TheMiddleSetOfLabelledBoxesShowsAndDrifts) {
    BuildCarousel();
    run.Step();
    carousel->SetItems(Templates(4));
    run.Step();
    carousel->_automaticMovement = false;
    run.Step();
    ASSERT_FLOAT_EQ(X(), -1280);

    const Engine::Texture2D& frame = window.RenderToTexture();
    const int midY = frame.height() / 2;
    // Item 0 of the middle set starts at the screen's left edge: boxes at 0..300, 320..620, 640..940.
    for (int i = 0; i < 3; ++i) {
        const int left = i * 320;
        SCOPED_TRACE(i);
        EXPECT_TRUE(Near(frame.GetPixel(left + 20, midY + 80), ColourOf(i)));
        EXPECT_TRUE(Near(frame.GetPixel(left + 280, midY - 80), ColourOf(i)));
        // The label's ink sits in the middle of the box, none near its edges.
        int ink = 0;
        for (int y = midY - 30; y < midY + 30; ++y)
            for (int x = left + 40; x < left + 260; ++x)
                if (Luma(frame.GetPixel(x, y)) < 60) ++ink;
        EXPECT_GT(ink, 100);
    }
    // The spacing between two boxes shows the background.
    EXPECT_TRUE(Near(frame.GetPixel(310, midY), Engine::Color::White()));
    // Above the strip, nothing.
    EXPECT_TRUE(Near(frame.GetPixel(150, midY + 160), Engine::Color::White()));

    // Ten frames of drift move everything 30 units left.
    carousel->_automaticMovement = true;
    run.Steps(10);
    const Engine::Texture2D& later = window.RenderToTexture();
    EXPECT_TRUE(Near(later.GetPixel(280, midY + 80), Engine::Color::White()));
    EXPECT_TRUE(Near(later.GetPixel(300, midY + 80), ColourOf(1)));
}

}  // namespace
