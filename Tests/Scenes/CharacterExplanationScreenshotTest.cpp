#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/UiDriver.h"

namespace {

using namespace VEDErire;

class CharacterExplanationScreenshotTest : public Tests::LobbySceneFixture {
public:
    CharacterExplanationScreenshotTest() : LobbySceneFixture(540, 960) {}
};

// A character explanation over the lobby's play page, cut out around the bottom bar's wallet
// button: the lobby is darkened everywhere but there, the button keeps its pixels and its taps,
// and the figure and the bubble with its text are drawn.
TEST_F(CharacterExplanationScreenshotTest, TheLobbyIsDimmedAroundTheCutOutTarget) {
    run.Steps(30);
    LayoutNavigator* bar = ui->layoutManager()->GetNavigator();
    ASSERT_NE(bar, nullptr);
    NavigationBarItem* wallet = bar->GetNavigationItem(ViewTypes::LAYOUT_WALLET);
    ASSERT_NE(wallet, nullptr);
    auto* target = dynamic_cast<Engine::RectTransform*>(wallet->transform());
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D before = window.RenderToTexture();

    TutorialElements* tour = TutorialElements::Get();
    ASSERT_NE(tour, nullptr);
    tour->characterSteps->ShowCharacterStep(CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION, target);
    OnBoardingCharacterStep* step = tour->characterSteps->Current();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(run.StepUntil([step] { return step->NextEnabled(); }, 300));
    const Engine::Texture2D& after = window.RenderToTexture();
    ASSERT_EQ(after.width(), 540);

    // Inside the window the lobby is as it was; above the bar it is darker.
    const Engine::Rect hole = Engine::RectTransformUtility::ScreenRect(target);
    EXPECT_EQ(step->_cutoutFilter->screenHole(), hole);
    int same = 0, inside = 0;
    for (int y = static_cast<int>(hole.y) + 4; y < static_cast<int>(hole.yMax()) - 4; y += 4)
        for (int x = static_cast<int>(hole.x) + 4; x < static_cast<int>(hole.xMax()) - 4; x += 4, ++inside)
            if (before.GetPixel(x, y) == after.GetPixel(x, y)) ++same;
    ASSERT_GT(inside, 0);
    EXPECT_EQ(same, inside);
    int darker = 0, sampled = 0;
    for (int y = 520; y < 900; y += 16)
        for (int x = 20; x < 520; x += 16, ++sampled)
            if (Luma(after.GetPixel(x, y)) < Luma(before.GetPixel(x, y))) ++darker;
    EXPECT_GT(darker, sampled * 9 / 10);

    // The figure and the bubble with the explanation's own text.
    const Engine::Rect figure =
        Engine::RectTransformUtility::ScreenRect(step->_characterImage->rectTransform());
    const Engine::Color32 skin = {250, 184, 64, 255};
    int figurePixels = 0;
    for (int y = static_cast<int>(figure.y); y < static_cast<int>(figure.yMax()); y += 2)
        for (int x = static_cast<int>(figure.x); x < static_cast<int>(figure.xMax()); x += 2) {
            const Engine::Color32 p = after.GetPixel(x, y);
            if (std::abs(p.r - skin.r) < 10 && std::abs(p.g - skin.g) < 10 && std::abs(p.b - skin.b) < 10)
                ++figurePixels;
        }
    EXPECT_GT(figurePixels, 100);
    const std::string expected =
        manager->GetLocalizationManager()->GetLocalizedText("#TUTORIAL_SELECT_LAYOUT_PLAY_GAMES_EXPLANATION");
    EXPECT_EQ(step->_descriptionText->text(), expected);
    EXPECT_NE(expected.find("Play"), std::string::npos);

    // A tap on the button opens its page; a tap on the dimmed play page reaches nothing.
    Tests::UiDriver driver{run};
    driver.ClickAt({100, 700});
    run.Steps(5);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    driver.ClickAt(hole.center());
    run.Steps(5);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_WALLET);
}

}  // namespace
