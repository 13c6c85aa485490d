// The table mid-match and the results drawn off screen at the reference size, checked as a person
// would see them: no text over another, out of its box or naming an object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/GameOverController.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/Sumtor/SumtorOpening.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"

namespace {

using Tests::Matching;

class SumtorScreensRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        Engine::Screen::SetResolution(1920, 1080);
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
        draws = Tests::SumtorOpeningDraws();
        Kits::VedErireAdapter::SetRandomSourceForTests(
            [this](int32_t min, int32_t) { return draws[static_cast<std::size_t>(min)]; });
        run.LoadScene("SumtorShots", [this](Engine::Scene&) { table = Sumtor::BuildTable(); });
        Engine::Window::Get().backgroundColor = Engine::Color::Black();
    }
    void TearDown() override { Kits::VedErireAdapter::ResetForTests(); }

    // The frame drawn, saved when ZUV_SUMTOR_SHOT names a folder, with the checks' findings.
    const Engine::Texture2D& Shot(const std::string& name) {
        const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
        if (const char* folder = std::getenv("ZUV_SUMTOR_SHOT"))
            Engine::Window::Get().SaveScreenshot(std::string(folder) + "/" + name + ".png");
        Tests::ScreenCheckNames names;
        names.AddSceneNames();
        Tests::ScreenCheckOptions options;
        options.screenSize = {1920, 1080};
        for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
            ADD_FAILURE() << name << ": " << f.Describe();
        return frame;
    }
    Engine::Rect AroundTablePoint(Engine::Vector3 point, float halfWidth, float halfHeight) const {
        const Engine::Vector3 at = table.camera->WorldToScreenPoint(point);
        return {at.x - halfWidth, at.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
    }

    Tests::FrameRunner run;
    Tests::UiDriver mouse{run};
    std::vector<int32_t> draws;
    Sumtor::SceneTable table;
};

TEST_F(SumtorScreensRenderTest, TheTableMidMatchWithCardsOnThreeColumnsAndTheTwentyOnesBadge) {
    ASSERT_TRUE(Tests::PlaySumtorOpening(run, mouse));
    // The completed column's cards have fallen out of sight and the badge's points have flown to
    // their wait under the score; the badge is still up.
    run.RunFor(0.85);
    const Engine::Texture2D& shot = Shot("table");
    // The baize around the columns, the faces of the five and the four light on their columns, the
    // badge's dark plate over the first column.
    EXPECT_GT(Matching(shot, {0, 0, 1920, 1080}, {15, 84, 56, 255}, 10), 300000);
    for (int column : {1, 2})
        EXPECT_GT(Matching(shot, AroundTablePoint(table.columns[static_cast<std::size_t>(column)]->_firstCardPosition, 60, 60),
                           {247, 247, 240, 255}, 10),
                  3000)
            << column;
    EXPECT_GT(Matching(shot, AroundTablePoint({Sumtor::TableLayout::ColumnX(0), 0, 0}, 120, 60), {31, 31, 77, 255}, 14), 4000);
}

TEST_F(SumtorScreensRenderTest, TheResultsOverTheTableWithTheirBreakdownAndSend) {
    ASSERT_TRUE(Tests::PlaySumtorOpening(run, mouse));
    ASSERT_TRUE(Tests::SumtorTableAtRest(run));
    mouse.Click(Engine::GameObject::Find("PauseButton"));
    ASSERT_NE(Engine::GameObject::Find("EndNow"), nullptr);
    mouse.Click(Engine::GameObject::Find("EndNow"));
    run.RunFor(4);
    const Engine::Texture2D& shot = Shot("results");
    // The panel's green in the middle, the gold SEND at its foot.
    EXPECT_GT(Matching(shot, {300, 300, 1320, 500}, {20, 71, 51, 255}, 10), 200000);
    EXPECT_GT(Matching(shot, {760, 120, 400, 140}, {242, 191, 51, 255}, 12), 20000);
    auto* results = dynamic_cast<Sumtor::GameOverController*>(table.results);
    ASSERT_NE(results, nullptr);
    EXPECT_GT(results->TotalPoints(), 0);
}

}  // namespace
