// The badge mini-games drawn off-screen: the numbered badges in their colours and the shape badges
// on their tiles, with the screen checks passing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Tests/Games/LogicChallenge/BadgesFixture.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"

namespace {

using Tests::Matching;

constexpr Engine::Rect SCREEN{0, 0, 1080, 1920};
// The HUD's bands are left free.
constexpr Engine::Rect TOP_BAND{0, 1620, 1080, 300};
constexpr Engine::Rect BOTTOM_BAND{0, 0, 1080, 200};

std::vector<std::string> Findings() {
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    Tests::ScreenCheckOptions options;
    options.screenSize = {1080, 1920};
    std::vector<std::string> out;
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
        out.push_back(f.Describe());
    return out;
}

const Engine::Texture2D& Shot(const char* file) {
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    const Engine::Texture2D& frame = window.RenderToTexture();
    if (const char* dir = std::getenv("ZUV_LOGIC_SHOTS")) window.SaveScreenshot(std::string(dir) + "/" + file);
    return frame;
}

class BadgesRenderTest : public Tests::BadgesTest {};

TEST_F(BadgesRenderTest, TheOrderBadgesShowRoundBadgesInTheirColoursWithTheirNumbers) {
    // Blue 9, red 1 and magenta 5 (the drawing order of the order badges' tests).
    StartBadges(Tests::BadgeList(Tests::OrderBadgesEntry(
                    R"("BadgesNumber":3,"CanNumbersBeNegative":false,"rangeNumber":{"x":9,"y":-9})")),
                {0, 0, 4, 4, 1, 11, 2, 8, 0, 0, 2, 3});
    ASSERT_TRUE(runner->StepUntil([&] { auto* m = dynamic_cast<Logic::Minigame1*>(Current()); return m && m->OrderFixed(); }, 600));
    const Engine::Texture2D& frame = Shot("order-badges.png");
    ASSERT_EQ(frame.width(), 1080);
    // A face is a disc of 215 pixels across (about 36 000 pixels), its number drawn over it.
    for (Engine::Color32 face : {Engine::Color32{0, 0, 255, 255}, Engine::Color32{255, 0, 0, 255}, Engine::Color32{255, 0, 255, 255}})
        EXPECT_GT(Matching(frame, SCREEN, face), 25000) << int(face.r) << "," << int(face.g) << "," << int(face.b);
    EXPECT_EQ(Matching(frame, SCREEN, {0, 255, 0, 255}), 0);
    EXPECT_EQ(Matching(frame, TOP_BAND, {0, 0, 255, 255}) + Matching(frame, BOTTOM_BAND, {0, 0, 255, 255}), 0);
    EXPECT_TRUE(Findings().empty()) << testing::PrintToString(Findings());
}

TEST_F(BadgesRenderTest, TheOddBadgeShowsShapesOnTilesInTheirPlaces) {
    StartBadges(Tests::BadgeList(Tests::OddBadgeEntry(R"("NumberOfPairs":2,"AllowedSpriteTypes":1,"PlainSprites":true)")),
                {0, 0, 0, 1, 3, 7, 1, 0, 0, 3, 8, 12, 0, 0, 0, 1, 2, 0, 1});
    ASSERT_TRUE(runner->StepUntil([&] {
        auto* m = dynamic_cast<Logic::Minigame2*>(Current());
        if (!m) return false;
        for (const auto& badge : m->BadgesInSequence())
            if (!badge->TakesTouches()) return false;
        return true;
    }, 600));
    const Engine::Texture2D& frame = Shot("odd-badge.png");
    // Two red squares, two green circles and one blue square, each on a white tile.
    EXPECT_GT(Matching(frame, SCREEN, {255, 0, 0, 255}), 2 * 12000);
    EXPECT_GT(Matching(frame, SCREEN, {0, 255, 0, 255}), 2 * 12000);
    EXPECT_GT(Matching(frame, SCREEN, {0, 0, 255, 255}), 12000);
    EXPECT_GT(Matching(frame, SCREEN, {255, 255, 255, 255}), 5 * 5000);
    EXPECT_EQ(Matching(frame, TOP_BAND, {255, 255, 255, 255}) + Matching(frame, BOTTOM_BAND, {255, 255, 255, 255}), 0);
    EXPECT_TRUE(Findings().empty()) << testing::PrintToString(Findings());
}

}  // namespace
