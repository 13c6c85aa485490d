#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/Board.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/MessagePopup.h"
#include "Games/Solitaire/SolitaireKit.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Games/Solitaire/SolitaireTutUIElements.h"
#include "Games/Solitaire/TutorialScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Solitaire::CardView;

const std::string FINISHED_KEY = std::string(Solitaire::KEY_PREFIX) + Kits::GameTutorialManager::FINISHED_KEY;

std::string Property(const Kits::EventProperties& properties, const std::string& key) {
    for (const auto& [name, value] : properties)
        if (name == key) return value.Text();
    return {};
}

// The interactive tutorial scene with the build's step list, on a recording platform.
class TutorialSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1920, 1080);
        Engine::Preferences::DeleteKey(FINISHED_KEY);
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        Solitaire::RegisterScenes();
    }
    void TearDown() override {
        for (const char* name : {Solitaire::GAME_SCENE, Solitaire::PLATFORM_GAME_SCENE,
                                 Solitaire::TUTORIAL_SCENE, Solitaire::QUICK_TUTORIAL_SCENE})
            Engine::SceneManager::Unregister(name);
        Kits::VedErireAdapter::ResetForTests();
        Engine::Preferences::DeleteKey(FINISHED_KEY);
    }
    void Open() {
        Engine::SceneManager::LoadScene(Solitaire::TUTORIAL_SCENE);
        // The deal lands.
        run.RunFor(2.5);
        table = Solitaire::FindTable();
        tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        elements = Engine::FindObjectOfType<Solitaire::SolitaireTutUIElements>();
        ASSERT_NE(table.board, nullptr);
        ASSERT_NE(tutorial, nullptr);
        ASSERT_NE(elements, nullptr);
        popup = tutorial->_popup.Get();
    }
    void TapWorld(Engine::Vector3 world) {
        const Engine::Vector3 s = table.camera->WorldToScreenPoint(world);
        ui.ClickAt({s.x, s.y});
    }
    // A finger on the card's upper part, clear of the popup at the foot of the screen.
    void TapCard(const CardView* card) {
        TapWorld(card->transform()->position() + Engine::Vector3{0, 0.8f, 0});
        run.RunFor(0.6);
    }
    void TapNext() { ui.Click(popup->_nextButton->gameObject()); }
    const CardView* TopOf(int column) const {
        return table.columns[static_cast<std::size_t>(column)]->GetAllCards().back();
    }
    int Step() const { return tutorial->CurrentStepIndex(); }
    bool PointersHidden() const {
        return !elements->Arrow->activeSelf() && !elements->Circle->activeSelf() &&
               !elements->Hand->activeSelf();
    }

    std::shared_ptr<Tests::RecordingPlatform> platform = std::make_shared<Tests::RecordingPlatform>();
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Solitaire::Table table;
    Kits::GameTutorialManager* tutorial = nullptr;
    Solitaire::SolitaireTutUIElements* elements = nullptr;
    Kits::GameTutorialPopUp* popup = nullptr;
};

TEST_F(TutorialSceneTest, ThePlayerWalksTheStepsInOrderAndTheEndHandsBackToThePlatform) {
    Open();
    EXPECT_TRUE(table.manager->IsTutorial());
    ASSERT_EQ(Step(), 0);
    // Without the platform the game's own texts answer.
    EXPECT_EQ(popup->_title->text(), "Welcome to Solitaire!");
    TapNext();

    // The fixed deal lays the ace of hearts on the first column, the two on the second.
    ASSERT_EQ(Step(), 1);
    EXPECT_TRUE(elements->Hand->activeSelf());
    EXPECT_TRUE(elements->Circle->activeSelf());
    ASSERT_EQ(TopOf(0)->GetCard().GetCardName(), "1 HEARTS");
    ASSERT_EQ(tutorial->Highlighted().size(), 1u);
    EXPECT_EQ(tutorial->Highlighted()[0].Get(), TopOf(0)->gameObject());
    // The shade is up with one hole over the ace, where the table's camera shows it.
    EXPECT_TRUE(tutorial->_fadeBackground->activeSelf());
    ASSERT_EQ(tutorial->Holes().size(), 1u);
    run.Step();
    const Engine::Rect hole = Engine::RectTransformUtility::ScreenRect(tutorial->Holes()[0]->rectTransform());
    const Engine::Rect ace = Engine::RectTransformUtility::ScreenRect(
        static_cast<const Engine::RectTransform*>(TopOf(0)->transform()), table.camera);
    EXPECT_NEAR(hole.x, ace.x, 2);
    EXPECT_NEAR(hole.y, ace.y, 2);
    EXPECT_NEAR(hole.width, ace.width, 2);
    EXPECT_NEAR(hole.height, ace.height, 2);
    // Elsewhere the shade takes the touch: the pause button does not answer.
    ui.Click(table.hud->_pauseButton->gameObject());
    run.Step();
    EXPECT_FALSE(table.pause->gameObject()->activeSelf());
    TapCard(TopOf(0));
    ASSERT_EQ(Step(), 2);
    // The step before's hole went with it; this step cuts its own.
    EXPECT_EQ(tutorial->Holes().size(), 1u);
    // The circle of the step before is gone; this step shows only its hand.
    EXPECT_FALSE(elements->Circle->activeSelf());
    EXPECT_TRUE(elements->Hand->activeSelf());
    TapCard(TopOf(1));

    // The draw step waits for the stock, and only for it.
    ASSERT_EQ(Step(), 3);
    run.RunFor(2.0);
    EXPECT_EQ(Step(), 3);
    TapWorld(table.deck->transform()->position());
    run.RunFor(0.5);
    ASSERT_EQ(Step(), 4);
    EXPECT_EQ(table.waste->GetAmountOfCards(), 3);

    // The show-deck step lays the blocker over the stock: no more draws, for good.
    EXPECT_TRUE(elements->Arrow->activeSelf());
    EXPECT_TRUE(elements->BlockDeckOfCards->activeSelf());
    TapWorld(table.deck->transform()->position());
    run.RunFor(0.5);
    EXPECT_EQ(table.waste->GetAmountOfCards(), 3);
    TapNext();
    ASSERT_EQ(Step(), 5);
    EXPECT_TRUE(elements->BlockDeckOfCards->activeSelf());

    // The undo step ends on the HUD's undo button.
    EXPECT_TRUE(elements->Arrow->activeSelf());
    ui.Click(table.hud->_rollBackButton->gameObject());
    ASSERT_EQ(Step(), 6);
    EXPECT_TRUE(PointersHidden());
    run.RunFor(0.3);
    EXPECT_EQ(table.waste->GetAmountOfCards(), 0);

    // The re-deal moves on by itself about 1.5 s in, with the last-king table laid out.
    run.RunFor(1.1);
    EXPECT_EQ(Step(), 6);
    run.RunFor(0.2);
    ASSERT_EQ(Step(), 7);
    ASSERT_EQ(table.columns[0]->GetAllCards().size(), 1u);
    EXPECT_EQ(TopOf(0)->GetCard().GetCardName(), "13 CLOVER");
    EXPECT_EQ(table.foundations[3]->GetAllCards().size(), 12u);
    run.RunFor(0.5);
    TapCard(TopOf(0));
    ASSERT_EQ(Step(), 8);
    EXPECT_EQ(table.foundations[3]->GetAllCards().size(), 13u);

    // The pause step opens the pause popup and counts one pause click.
    EXPECT_TRUE(table.pause->gameObject()->activeSelf());
    EXPECT_EQ(Property(table.manager->GameplayInfo().GetDictionary(), "PauseButton"), "1");
    TapNext();
    ASSERT_EQ(Step(), 9);
    EXPECT_TRUE(PointersHidden());
    EXPECT_FALSE(Kits::GameTutorialManager::IsFinishedStored(Solitaire::KEY_PREFIX));
    TapNext();

    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(Engine::Preferences::GetInt(FINISHED_KEY, 0), 1);
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Solitaire"});
    run.Step();
    EXPECT_EQ(Solitaire::GameManager::SharedManager(), nullptr);
    // Tutorial mode: nothing of the match reached the platform.
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
}

TEST_F(TutorialSceneTest, WithoutThePlatformTheEndStoresTheFinishAndTheSceneStays) {
    platform->present = false;
    Open();
    ui.Click(popup->_skipButton->gameObject());
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_TRUE(Kits::GameTutorialManager::IsFinishedStored(Solitaire::KEY_PREFIX));
    run.Step();
    EXPECT_TRUE(platform->skippedTutorials.empty());
    EXPECT_NE(Solitaire::GameManager::SharedManager(), nullptr);
}

TEST_F(TutorialSceneTest, AStepIsDrawnOffScreenWithItsPopupPointersAndHoleInTheShadedTable) {
    Open();
    TapNext();
    ASSERT_EQ(Step(), 1);
    run.Step();
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), 1920);
    // The popup's light box at the foot of the screen.
    EXPECT_GT(Tests::Matching(shot, {560, 60, 800, 240}, {247, 242, 219, 255}), 50000);
    // The circle's yellow over the first column's ace, where the bare card is white.
    const Engine::Vector3 ace = table.camera->WorldToScreenPoint(TopOf(0)->transform()->position());
    int yellow = 0;
    for (int x = static_cast<int>(ace.x) - 90; x < static_cast<int>(ace.x) + 90; ++x)
        for (int y = static_cast<int>(ace.y) - 90; y < static_cast<int>(ace.y) + 90; ++y) {
            const Engine::Color32 c = shot.GetPixel(x, y);
            if (c.r > 200 && c.g > 180 && c.b + 70 < c.r) ++yellow;
        }
    EXPECT_GT(yellow, 5000);
    // The shade darkens the table around the hole: the two of hearts' white face is dim, the ace's
    // lower part, clear of the pointers, is not.
    auto brightest = [&](const CardView* card, float dy) {
        const Engine::Vector3 at =
            table.camera->WorldToScreenPoint(card->transform()->position() + Engine::Vector3{0, dy, 0});
        int best = 0;
        for (int x = static_cast<int>(at.x) - 20; x < static_cast<int>(at.x) + 20; ++x)
            for (int y = static_cast<int>(at.y) - 10; y < static_cast<int>(at.y) + 10; ++y) {
                const Engine::Color32 c = shot.GetPixel(x, y);
                best = std::max(best, std::min({int(c.r), int(c.g), int(c.b)}));
            }
        return best;
    };
    EXPECT_GT(brightest(TopOf(0), -0.85f), 200);
    EXPECT_LT(brightest(TopOf(1), -0.85f), 150);
    const std::string path = (std::filesystem::path(testing::TempDir()) / "solitaire-tutorial.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(TutorialStepListTest, TheBuildsStepsAreReadAndUnknownKindsAreLeftOut) {
    const Solitaire::TutorialStepList shipped = Solitaire::TutorialStepList::Load();
    ASSERT_EQ(shipped.Steps.size(), 10u);
    EXPECT_EQ(shipped.Steps[3].eventTrigger, "DRAW");
    const Solitaire::TutorialStepList parsed = Solitaire::TutorialStepList::Parse(
        R"({"Steps":[{"Kind":"Welcome"},{"Kind":"Dance"},{"Kind":"ReDraw","popupPosition":9}]})", "test");
    ASSERT_EQ(parsed.Steps.size(), 2u);
    EXPECT_EQ(parsed.Steps[1].Kind, "ReDraw");
    EXPECT_EQ(parsed.Steps[1].popupPosition, 0);
    EXPECT_TRUE(Solitaire::TutorialStepList::Parse("{not json", "test").Steps.empty());
}

}  // namespace
