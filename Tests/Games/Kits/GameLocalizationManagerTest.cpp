/*
 * Checks how a game finds its texts when it runs without the platform, and the small components
 * that start such a game. A lookup goes from the game's own row to the shared row, and then falls
 * back to the key itself, so a missing text shows up as its key. Tests that need another table
 * write one to a scratch folder and point the assets path at it before the runner and the manager
 * exist. That path and the registered scenes outlive a runner, so each test that changes them puts
 * them back.
 */
#include "Games/Kits/GameLocalizationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Canvas.h"
#include "Games/Kits/StandaloneStart.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using Kits::GameLocalizationManager;

namespace {

// The second manager removes its whole object, not just the component, and this is complete after
// one frame. The Ref then reads as false, where a plain pointer would dangle.
TEST(GameLocalizationManagerTest, ASecondOneRemovesItsOwnObjectAndTheFirstAnswers) {
    Tests::FrameRunner run;
    auto* first = Engine::GameObject::Create("First")->AddComponent<GameLocalizationManager>();
    Engine::Ref<Engine::GameObject> second = Engine::GameObject::Create("Second");
    second->AddComponent<GameLocalizationManager>();
    run.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameLocalizationManager::Instance(), first);
}

TEST(GameLocalizationManagerTest, WithoutThePlatformAKeyReadsAsItselfAndTheMarkIsReplaced) {
    Tests::FrameRunner run;
    // No manager was added to the scene, so asking for the instance has to create one, on an
    // object with the fixed name checked below.
    GameLocalizationManager* texts = GameLocalizationManager::Instance();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->gameObject()->name(), GameLocalizationManager::OBJECT_NAME);
    EXPECT_EQ(texts->GetLocalizedValue("#NOT_A_TEXT_KEY"), "#NOT_A_TEXT_KEY");
    // The key is in no table, so it stands as its own text. Both marks are replaced, and the
    // inserted "$$$7" contains the mark itself: it must not be searched again, or the replacing
    // would never end.
    EXPECT_EQ(texts->GetLocalizedValueReplacingText("#A_$$$_B_$$$", "$$$7"), "#A_$$$7_B_$$$7");
    EXPECT_FALSE(texts->GetLocalizedImage("#ANY").has_value());
}

// Run by itself a game reads the platform's own table in English; a key it lacks, or a table that
// cannot be read, still answers as itself.
TEST(GameLocalizationManagerTest, WithoutThePlatformThePlatformsTableAnswersInEnglish) {
    {
        // The runner lives only inside this block, so the second half starts with a new scene and
        // a new manager instead of one that has already read the real table.
        Tests::FrameRunner run;
        GameLocalizationManager* texts = GameLocalizationManager::Instance();
        EXPECT_EQ(texts->GetLocalizedValueReplacingText("#GAMEPLAY_MINUTES_REMAINING", "4"),
                  "4 MINUTES LEFT!");
        EXPECT_EQ(texts->GetLocalizedValue("#PAUSE_RESUME"), "Resume");
        EXPECT_EQ(texts->GetLocalizedValue("#GAMEFINISHED_BEST_ALL_TIME"), "BEST OF ALL TIME");
        EXPECT_EQ(texts->GetLocalizedValue("#NOT_A_TEXT_KEY"), "#NOT_A_TEXT_KEY");
    }
    Engine::Testing::ScratchFolder assets;
    assets.Write("Localization/LocalizationManager.json", R"({"localization":"/Localization/Texts.tsv"})");
    // Neither line has a tab. The second is a key that exists but has no text beside it, and that
    // too must answer with the key.
    assets.Write("Localization/Texts.tsv", "garbage without a single tab\n#PAUSE_RESUME");
    Engine::BuildSettings::SetAssetsPathForTests(assets.Path().string());
    {
        Tests::FrameRunner run;
        EXPECT_EQ(GameLocalizationManager::Instance()->GetLocalizedValue("#PAUSE_RESUME"), "#PAUSE_RESUME");
    }
    // Without this reset the tests that follow would look for their assets in the scratch folder.
    Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
}

// One table holds every game's texts: a game's own row of a shared key wins over the shared one,
// for that game only; a key with no row of its own answers from the shared row.
TEST(GameLocalizationManagerTest, AGamesOwnRowOfASharedKeyAnswersForThatGameOnly) {
    Engine::Testing::ScratchFolder assets;
    assets.Write("Localization/LocalizationManager.json", R"({"localization":"/Localization/Texts.tsv"})");
    // The header names the language of each column, and "en" is the one that answers here. A
    // game's own row puts the game's name and a colon before the key.
    assets.Write("Localization/Texts.tsv",
                 "KEY\tes\ten\tfr\n"
                 "#PAGE_TOP\tcomun\tshared\tcommun\n"
                 "#TITLE\ttitulo\ttitle\ttitre\n"
                 "Sumtor:#PAGE_TOP\tpropio\town\tpropre\n");
    Engine::BuildSettings::SetAssetsPathForTests(assets.Path().string());
    {
        Tests::FrameRunner run;
        GameLocalizationManager* texts = GameLocalizationManager::Instance();
        // Sumtor has a row of its own for this key and gets "own". Solitaire has none, and the
        // plain lookup names no game, so both get "shared".
        EXPECT_EQ(texts->GetGameLocalizedValue("Sumtor", "#PAGE_TOP"), "own");
        EXPECT_EQ(texts->GetGameLocalizedValue("Solitaire", "#PAGE_TOP"), "shared");
        EXPECT_EQ(texts->GetLocalizedValue("#PAGE_TOP"), "shared");
        // Sumtor has no row for this key, so the shared one answers.
        EXPECT_EQ(texts->GetGameLocalizedValue("Sumtor", "#TITLE"), "title");
        EXPECT_EQ(texts->GetGameLocalizedValue("Sumtor", "#NOT_A_TEXT_KEY"), "#NOT_A_TEXT_KEY");
    }
    Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
}

TEST(HomeControllerTest, PlayFadesTheTitleOutOverASecondAndRemovesIt) {
    Tests::FrameRunner run;
    Engine::Ref<Engine::GameObject> title = Engine::GameObject::Create("Title");
    auto* home = title->AddComponent<Kits::HomeController>();
    run.Step();
    home->OnPlayButtonTapped();
    run.RunFor(0.5);
    ASSERT_TRUE(title);
    // Halfway through a one-second fade alpha should be near 0.5; the bounds leave room for the
    // frame steps. No CanvasGroup was added above, so the controller or its fade has to bring it.
    const float alpha = title->GetComponent<Engine::CanvasGroup>()->alpha();
    EXPECT_GT(alpha, 0.4f);
    EXPECT_LT(alpha, 0.6f);
    // 1.1 seconds have now passed in all, so the fade is over and the whole object is gone, not
    // merely transparent.
    run.RunFor(0.6);
    EXPECT_FALSE(title);
}

}  // namespace

namespace {

TEST(LaunchGameTest, LoadsTheGameSceneInPlaceOfTheCurrentOne) {
    Tests::FrameRunner run;
    const std::string game = "KitsStandaloneGame";
    Engine::SceneManager::Register(game, [](Engine::Scene&) { Engine::GameObject::Create("Table"); });
    run.LoadScene("KitsTitle", [](Engine::Scene&) { Engine::GameObject::Create("Start"); });
    auto* launch = Engine::GameObject::Find("Start")->AddComponent<Kits::LaunchGame>();
    launch->sceneName = game;
    launch->Launch();
    // The scene change need not be finished when Launch() returns, so up to 20 frames are allowed.
    // The check after it shows that the old scene was replaced and not kept alongside.
    EXPECT_TRUE(run.StepUntil([] { return Engine::GameObject::Find("Table") != nullptr; }, 20));
    EXPECT_EQ(Engine::GameObject::Find("Start"), nullptr);
    Engine::SceneManager::Unregister(game);
    Engine::SceneManager::Unregister("KitsTitle");
}

}  // namespace
