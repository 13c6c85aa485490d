/*
 * Tests render targets: the pool of temporaries, scaled copies, reading pixels back, and drawing
 * that is put off until needed. Much of it turns on one shared setting, the active target, which
 * Blit changes, ReadPixels reads from and releasing a target can reset. FrameRunner moves the
 * frames on and counts logged errors; the counts add up over a test, so each check includes the
 * errors before it.
 */
#include "Engine/Media/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Media/Graphics.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// GREY marks pixels that must stay untouched, so it has to differ from both source colours and
// from CLEAR, the colour of a new target.
constexpr Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, CLEAR{0, 0, 0, 0}, GREY{9, 9, 9, 255};

// 40 x 20: the upper half red, the lower half blue (rows bottom first).
Texture2D Halves() {
    Texture2D t(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) t.SetPixel(x, y, y >= 10 ? RED : BLUE);
    return t;
}

}  // namespace

TEST(RenderTexture, TemporaryTargetsAreReusedOnceReleasedAndRefusedWhenNotTheirs) {
    Tests::FrameRunner runner;
    // The pool is shared, so counts are compared with what was in use at the start and not with
    // zero.
    const int inUse = RenderTexture::temporaryInUse();
    RenderTexture* a = RenderTexture::GetTemporary(32, 16, 24);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 32);
    EXPECT_EQ(a->height(), 16);
    EXPECT_EQ(a->depth(), 24);
    RenderTexture* b = RenderTexture::GetTemporary(32, 16, 24);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::temporaryInUse(), inUse + 2);
    RenderTexture::SetActive(a);
    RenderTexture::ReleaseTemporary(a);
    // Releasing the active target must also unset it, or later reads would go to a target that is
    // back in the pool.
    EXPECT_EQ(RenderTexture::active(), nullptr);
    // Only a is free at this point, b being still out, so the same size and depth must bring a
    // back.
    EXPECT_EQ(RenderTexture::GetTemporary(32, 16, 24), a);
    // Another size or depth is another target.
    RenderTexture* c = RenderTexture::GetTemporary(32, 16, 0);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    for (RenderTexture* t : {a, b, c}) RenderTexture::ReleaseTemporary(t);
    EXPECT_EQ(RenderTexture::temporaryInUse(), inUse);

    RenderTexture own(8, 8);
    RenderTexture::ReleaseTemporary(&own);
    // One error for a target that never came from the pool and one for the second release of a.
    RenderTexture::ReleaseTemporary(a);  // released twice
    EXPECT_EQ(runner.ErrorCount(), 2);
    EXPECT_EQ(RenderTexture::GetTemporary(0, 10), nullptr);
    EXPECT_EQ(RenderTexture::GetTemporary(100000, 10), nullptr);
    // Width 0 and width 100000 each give null and one more error, which takes the total from 2 to
    // 4.
    EXPECT_EQ(runner.ErrorCount(), 4);
    EXPECT_TRUE(runner.Logged(LogType::Error, "out of range"));
}

TEST(RenderTexture, ReleasedTargetsUnusedForAWhileAreFreed) {
    Tests::FrameRunner runner;
    RenderTexture* a = RenderTexture::GetTemporary(24, 24);
    RenderTexture::ReleaseTemporary(a);
    runner.Steps(10);
    // Ten frames of rest are not long enough for the pool to drop the target, so the same pointer
    // returns.
    EXPECT_EQ(RenderTexture::GetTemporary(24, 24), a);
    RenderTexture::ReleaseTemporary(a);
    runner.Steps(200);
    // The old one is gone; what comes back is new (the allocator may reuse the address, so the
    // pixels tell: a new target is transparent).
    a->SetPixel(0, 0, GREY);
    RenderTexture* fresh = RenderTexture::GetTemporary(24, 24);
    EXPECT_EQ(fresh->GetPixel(0, 0), CLEAR);
    RenderTexture::ReleaseTemporary(fresh);
}

TEST(RenderTexture, BlitScalesIntoTheTargetAndReadPixelsReadsTheActiveTargetBack) {
    Tests::FrameRunner runner;
    const Texture2D source = Halves();
    // Scaling 40 x 20 down by 5 puts blue in rows 0 and 1 and red in rows 2 and 3, the layout the
    // cases below count on.
    RenderTexture target(8, 4);
    Graphics::Blit(source, target);
    EXPECT_EQ(RenderTexture::active(), &target);
    EXPECT_EQ(target.GetPixel(3, 0), BLUE);
    EXPECT_EQ(target.GetPixel(3, 3), RED);
    // Between the halves the bilinear copy blends.
    RenderTexture tall(1, 2);
    // The upper pixel samples height 14.5, between two red rows, so it comes out as pure red. This
    // call also makes tall the active target.
    Graphics::Blit(Halves(), tall);
    EXPECT_EQ(tall.GetPixel(0, 1), RED);

    struct Case {
        std::string name;
        Rect from;
        int x, y;
        // The read texture's pixels, bottom row first, 4 x 2: R red, B blue, . untouched.
        std::string expected;
    };
    // Pixels outside either texture are skipped, not clamped. For the area starting at x = -2,
    // columns 0 and 1 have no source and stay grey; columns 2 and 3 get target columns 0 and 1,
    // blue from row 1 and red from row 2.
    const std::vector<Case> cases = {
        {"all of a same-sized area", {0, 2, 4, 2}, 0, 0, "RRRRRRRR"},
        {"the lower rows", {0, 0, 4, 2}, 0, 0, "BBBBBBBB"},
        {"placed up and right", {0, 0, 4, 2}, 2, 1, "......BB"},
        {"reaching past the target's edge", {6, 1, 4, 2}, 0, 0, "BB..RR.."},
        {"from left of the target", {-2, 1, 4, 2}, 0, 0, "..BB..RR"},
        {"outside", {20, 20, 4, 2}, 0, 0, "........"},
    };
    for (const Case& c : cases) {
        Texture2D read(4, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) read.SetPixel(x, y, GREY);
        // Needed because the copy into tall has changed the active target.
        RenderTexture::SetActive(&target);
        read.ReadPixels(c.from, c.x, c.y);
        std::string got;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const Color32 p = read.GetPixel(x, y);
                got += p == RED ? 'R' : p == BLUE ? 'B' : p == GREY ? '.' : '?';
            }
        EXPECT_EQ(got, c.expected) << c.name;
    }
    RenderTexture::SetActive(nullptr);
    // Areas that miss the target partly or wholly are not errors; reading with no active target,
    // next, is one.
    EXPECT_EQ(runner.ErrorCount(), 0);

    Texture2D untouched(2, 2);
    untouched.ReadPixels({0, 0, 2, 2}, 0, 0);
    EXPECT_TRUE(runner.Logged(LogType::Error, "no render target is active"));
    EXPECT_EQ(untouched.GetPixel(0, 0), CLEAR);
}

TEST(RenderTexture, APendingDrawRunsOnceAtTheFirstReadAndAWholeWriteDropsIt) {
    Tests::FrameRunner runner;
    int draws = 0;
    // The SetPixel inside must not start the pending draw again, or the count would not stop at 1.
    auto paint = [&draws](Texture2D& t) {
        ++draws;
        t.SetPixel(0, 0, RED);
    };
    RenderTexture image(2, 2);
    image.SetPendingDraw(paint);
    EXPECT_EQ(draws, 0);
    // Asking for the size needs no pixels, so it must not trigger the draw.
    EXPECT_EQ(image.width(), 2);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(image.GetPixel(0, 0), RED);
    // A second read finds the pixels ready; the count of 1 below covers both reads.
    EXPECT_EQ(image.GetRawTextureData()[0], 255);
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(image.hasPendingDraw());

    // A scaled copy reads its source.
    image.SetPendingDraw(paint);
    RenderTexture copy(1, 1);
    Graphics::Blit(image, copy);
    EXPECT_EQ(draws, 2);

    image.SetPendingDraw(paint);
    // All four pixels are replaced, so the pending draw has nothing left to add and is dropped
    // without running.
    image.SetPixels32(std::vector<Color32>(4, BLUE));
    EXPECT_FALSE(image.hasPendingDraw());
    EXPECT_EQ(image.GetPixel(0, 0), BLUE);
    EXPECT_EQ(draws, 2);
}
