/*
 * Exercises the ZuvFake test game without a platform: its main screen, score field, tutorial page,
 * launcher and sample analytics sets. Scenes are registered by name and loaded, then frames are
 * stepped until the wanted component exists, and only then are buttons pressed and fields read.
 * Registered scenes, event listeners, the random source and the keyboard override are shared by
 * the whole process. Fixtures and tests therefore undo their own changes, or a later test would
 * start from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/ZuvFake/EventsPusher.h"
#include "Games/ZuvFake/GameLauncher.h"
#include "Games/ZuvFake/GameManager.h"
#include "Games/ZuvFake/NiceInputField.h"
#include "Games/ZuvFake/QuickTutorialPage.h"
#include "Games/ZuvFake/ZuvFakeScene.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using VEDErire::ZuvEvents;
using VEDErire::ZuvRandom;

namespace {

// What the recording events received while a test ran.
struct RecordingEvents {
    int begun = 0, ended = 0, paused = 0, resumed = 0;
    std::uint64_t ids[4] = {};
    // The listeners capture this, so the object must stay where it was built: a copy would leave
    // them counting into the original, and its destructor would remove the same ids a second time.
    RecordingEvents() {
        ids[0] = ZuvEvents::OnBeginVideoRecording.Add([this] { ++begun; });
        ids[1] = ZuvEvents::OnEndVideoRecording.Add([this] { ++ended; });
        ids[2] = ZuvEvents::OnVideoPauseRecording.Add([this] { ++paused; });
        ids[3] = ZuvEvents::OnVideoResumeRecording.Add([this] { ++resumed; });
    }
    // The events are static and outlive the test. A listener left behind would write to a
    // destroyed counter at the next event.
    ~RecordingEvents() {
        ZuvEvents::OnBeginVideoRecording.Remove(ids[0]);
        ZuvEvents::OnEndVideoRecording.Remove(ids[1]);
        ZuvEvents::OnVideoPauseRecording.Remove(ids[2]);
        ZuvEvents::OnVideoResumeRecording.Remove(ids[3]);
    }
};

// The test screen by itself, as `--scene ZuvFake` starts it: no platform manager.
class ZuvFakeAloneTest : public ::testing::Test {
protected:
    // The source is reset before the scene loads, so that draws made by an earlier test cannot
    // carry over. A failed wait ends SetUp with a fatal failure, and the test body, which uses
    // game unchecked, is then not run.
    void SetUp() override {
        ZuvRandom::ResetForTests();
        ZuvFake::RegisterScenes();
        Engine::SceneManager::LoadScene(ZuvFake::GAME_SCENE);
        ASSERT_TRUE(
            run.StepUntil([] { return Engine::FindObjectOfType<ZuvFake::GameManager>() != nullptr; }));
        // The manager gets one more frame after it is found before the tests read what it shows.
        run.Step();
        game = Engine::FindObjectOfType<ZuvFake::GameManager>();
    }
    void TearDown() override {
        Engine::SceneManager::Unregister(ZuvFake::GAME_SCENE);
        Engine::SceneManager::Unregister(ZuvFake::RULES_SCENE);
        ZuvRandom::ResetForTests();
    }
    // The assertion returns from Press alone, not from the calling test, so a missing button is
    // reported by name and the test goes on. The frame after the click lets its effects land
    // before they are checked.
    void Press(const char* button) {
        Engine::GameObject* object = Tests::UiDriver::Find(button);
        ASSERT_NE(object, nullptr) << button;
        ui.Click(object);
        run.Step();
    }
    // An unset reference gives "?", which fails the comparison instead of dereferencing null.
    std::string Shown(const Engine::Ref<Engine::Text>& text) const { return text ? text->text() : "?"; }

    // The order of these members matters. The recorder is built first, so it is listening when
    // SetUp loads the screen, and is destroyed last. The driver takes the runner and must follow
    // it.
    RecordingEvents recording;
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    ZuvFake::GameManager* game = nullptr;
};

TEST_F(ZuvFakeAloneTest, RunsUnseededAndItsButtonsDrawAndEndWithoutAPlatform) {
    EXPECT_EQ(Shown(game->seedTextField), "No match");
    EXPECT_EQ(Shown(game->scoreTextField), "0");
    EXPECT_EQ(game->scoreInput->text(), "0");
    // The screen raised this event itself on starting; no button has been pressed yet.
    EXPECT_EQ(recording.begun, 1);

    // The random score draws from the unseeded shared source, one draw a press.
    ZuvRandom::ResetForTests();
    // The two expected values are drawn first and the source is then reset, so the presses replay
    // the same sequence. A press that drew twice would show up as a wrong second value.
    std::vector<int32_t> expected;
    for (int i = 0; i < 2; ++i) expected.push_back(ZuvRandom::Range(0, 100));
    ZuvRandom::ResetForTests();
    Press("RandomScoreButton");
    EXPECT_EQ(game->m_score, expected[0]);
    EXPECT_EQ(Shown(game->scoreTextField), std::to_string(expected[0]));
    Press("RandomScoreButton");
    EXPECT_EQ(game->scoreInput->text(), std::to_string(expected[1]));

    // Sending, ending and the rules reach nothing, and the end counts once.
    Press("SendScoreButton");
    Press("RulesButton");
    // The rules scene is registered, so the button could have loaded it by name; that it is not
    // loaded shows the press had no effect.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(ZuvFake::RULES_SCENE), nullptr);
    Press("EndGameButton");
    // The second press finds the end flag already set and must not raise the recording event
    // again.
    Press("EndGameButton");
    EXPECT_TRUE(game->m_endGame);
    EXPECT_EQ(recording.ended, 1);
    EXPECT_EQ(Engine::FindObjectOfType<ZuvFake::GameManager>(), game);
}

TEST_F(ZuvFakeAloneTest, TheRecordingButtonsRaiseTheirEvents) {
    Press("PauseButton");
    Press("ResumeButton");
    Press("ResumeButton");
    Press("StartRecButton");
    Press("StopRecButton");
    EXPECT_EQ(recording.paused, 1);
    EXPECT_EQ(recording.resumed, 2);
    // One beginning comes from the screen's own start and one from the button. The two resumes
    // after a single pause both count, as the buttons raise their events whatever came before.
    EXPECT_EQ(recording.begun, 2);
    EXPECT_EQ(recording.ended, 1);
}

TEST_F(ZuvFakeAloneTest, TheTimeCountsDownPastZeroAndTakesTheServersTime) {
    run.RunFor(2.0);
    // The countdown starts near 60, and two seconds are gone.
    EXPECT_NEAR(game->targetTime, 58.0f, 0.1f);
    EXPECT_EQ(Shown(game->timeText), std::to_string(static_cast<int>(game->targetTime)));
    ZuvEvents::UpdateDataGameFromServer(12.5f, 40);
    EXPECT_FLOAT_EQ(game->targetTime, 12.5f);
    // 12.5 less 13 is about -0.5, which the conversion to a whole number cuts to 0, so the text
    // still reads "0". A second later about -1.5 is cut to "-1".
    run.RunFor(13.0);
    EXPECT_LT(game->targetTime, 0.0f);
    EXPECT_EQ(Shown(game->timeText), "0");
    run.RunFor(1.0);
    EXPECT_EQ(Shown(game->timeText), "-1");
    // Once the screen is gone, the server's time reaches nothing.
    Engine::DestroyImmediate(game->gameObject());
    ZuvEvents::UpdateDataGameFromServer(5, 0);
}

TEST_F(ZuvFakeAloneTest, TheSecondCameraSwitchesAndRandomPicturesLandInTheirRange) {
    ASSERT_TRUE(game->cam);
    EXPECT_FALSE(game->cam->activeSelf());
    Press("SecondCameraButton");
    EXPECT_TRUE(game->cam->activeSelf());
    Press("SecondCameraButton");
    EXPECT_FALSE(game->cam->activeSelf());

    Engine::RectTransform* canvas = game->canvasRect.Get();
    ASSERT_NE(canvas, nullptr);
    const Engine::Rect area = canvas->rect();
    for (int i = 0; i < 20; ++i) game->TestRandom();
    run.Step();
    // Twenty calls and twenty children also show that the canvas was empty before.
    ASSERT_EQ(canvas->childCount(), 20);
    for (int i = 0; i < canvas->childCount(); ++i) {
        auto* picture = dynamic_cast<Engine::RectTransform*>(canvas->GetChild(i));
        ASSERT_NE(picture, nullptr);
        const Engine::Vector2 at = picture->anchoredPosition();
        // The positions are random, so only their bounds are checked. They reach past the canvas
        // edge: with an xMax of 400, x may go up to 600, and with a yMax of 300, y lies between
        // -450 and 0.
        EXPECT_GE(at.x, area.x);
        EXPECT_LE(at.x, 1.5f * area.xMax());
        EXPECT_LE(at.y, 0.0f);
        EXPECT_GE(at.y, -1.5f * area.yMax());
    }
}

TEST(ZuvFakeScoreTest, ATypedScoreThatIsNotAWholeNumberCountsAsZero) {
    // Surrounding spaces and a sign are accepted, but the whole text must be a number: "12abc"
    // gives 0, not 12. A value too large for 32 bits also gives 0 instead of being clamped, while
    // 2147483647, the largest that fits, is kept.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"", 0},    {"12", 12}, {" 7 ", 7},   {"-3", -3},         {"+4", 4}, {"12.5", 0},
        {"abc", 0}, {"1e3", 0}, {"12abc", 0}, {"99999999999", 0}, {"-", 0},  {"2147483647", 2147483647},
    };
    for (const auto& [typed, score] : cases)
        EXPECT_EQ(ZuvFake::GameManager::ParseScore(typed), score) << typed;
}

TEST_F(ZuvFakeAloneTest, GetScoreCopiesTheTypedTextAndReadsIt) {
    game->scoreInput->SetText("12.5");
    // Changing the text is enough to update the score and the shown text; GetScore has not been
    // called by the test at this point.
    EXPECT_EQ(game->m_score, 0);
    EXPECT_EQ(Shown(game->scoreTextField), "12.5");
    game->scoreInput->SetText("42");
    EXPECT_EQ(game->GetScore(), 42);
    EXPECT_EQ(Shown(game->scoreTextField), "42");
}

// ---------------------------------------------------------------- the score field

class NiceInputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* object = Engine::GameObject::CreateUI("Field");
        field = object->AddComponent<ZuvFake::NiceInputField>();
        run.Step();
    }
    // The override is static and would reach later tests. -1 is neither of the values used here
    // for shown, 1, and hidden, 0.
    void TearDown() override { Engine::TouchScreenKeyboard::SetVisibleOverride(-1); }

    Tests::FrameRunner run;
    ZuvFake::NiceInputField* field = nullptr;
};

TEST_F(NiceInputFieldTest, KeepsTheTypedTextWhenTheKeyboardHides) {
    // While the keyboard is shown, each change is copied to the backup and raises the flag.
    Engine::TouchScreenKeyboard::SetVisibleOverride(1);
    field->SetText("4");
    field->SetText("42");
    EXPECT_EQ(field->m_backUpString, "42");
    EXPECT_TRUE(field->m_useBackup);
    // The keyboard closes and takes the text with it; the end of the frame puts it back.
    Engine::TouchScreenKeyboard::SetVisibleOverride(0);
    // This change arrives with the keyboard hidden and the flag up, so it must not overwrite the
    // backup: the empty text would then be what gets restored. The text stays empty until the
    // frame ends.
    field->SetText("");
    EXPECT_EQ(field->text(), "");
    run.Step();
    EXPECT_EQ(field->text(), "42");
    EXPECT_FALSE(field->m_useBackup);
    // With the flag down, a later change stands.
    field->SetText("7");
    run.Step();
    EXPECT_EQ(field->text(), "7");
    // Without the flag, a change made while the keyboard is hidden goes into the backup too, so
    // the two stay equal.
    EXPECT_EQ(field->m_backUpString, "7");
}

TEST_F(NiceInputFieldTest, AChangeWithTheKeyboardHiddenBeforeAnyTypingStands) {
    Engine::TouchScreenKeyboard::SetVisibleOverride(0);
    field->SetText("5");
    run.Step();
    EXPECT_EQ(field->text(), "5");
    // No typing was seen with the keyboard shown, so the flag never went up and the end of the
    // frame has nothing to restore.
    EXPECT_FALSE(field->m_useBackup);
    EXPECT_EQ(field->m_backUpString, "5");
}

// ---------------------------------------------------------------- quick tutorial and launcher

TEST(ZuvFakeQuickTutorialTest, TheTestButtonLoadsTheTestGameAlone) {
    Tests::FrameRunner run;
    ZuvFake::RegisterScenes();
    Engine::SceneManager::LoadScene(ZuvFake::RULES_SCENE);
    ASSERT_TRUE(
        run.StepUntil([] { return Engine::FindObjectOfType<ZuvFake::QuickTutorialPage>() != nullptr; }));
    run.Step();
    auto* rules = Engine::FindObjectOfType<Kits::QuickTutorialController>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->PageCount(), 1);
    auto* page = Engine::FindObjectOfType<ZuvFake::QuickTutorialPage>();
    ASSERT_TRUE(page->TestButton);
    // The click handler is invoked directly, so the test does not depend on where the button is
    // drawn.
    page->TestButton->onClick.Invoke();
    ASSERT_TRUE(
        run.StepUntil([] { return Engine::SceneManager::GetSceneByName(ZuvFake::GAME_SCENE) != nullptr; }));
    run.Step();
    // The page, rules and button belonged to this scene, so their pointers must not be used after
    // the load.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(ZuvFake::RULES_SCENE), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<ZuvFake::GameManager>(), nullptr);
    Engine::SceneManager::Unregister(ZuvFake::GAME_SCENE);
    Engine::SceneManager::Unregister(ZuvFake::RULES_SCENE);
}

TEST(ZuvFakeLauncherTest, LoadsItsSceneAloneWhenThePlatformStartsAGame) {
    Tests::FrameRunner run;
    Engine::SceneManager::Register("LaunchedScene",
                                   [](Engine::Scene&) { Engine::GameObject::Create("Launched"); });
    run.LoadScene("LauncherHost", [](Engine::Scene&) {
        // The scene name is set while the host scene is being built, before the launcher runs its
        // first frame.
        Engine::GameObject::Create("Launcher")->AddComponent<ZuvFake::GameLauncher>()->gameScene =
            "LaunchedScene";
    });
    // The launcher gets a frame before the event is raised, as an event raised before anyone
    // listens would be lost.
    run.Step();
    ZuvEvents::GameStart();
    ASSERT_TRUE(
        run.StepUntil([] { return Engine::SceneManager::GetSceneByName("LaunchedScene") != nullptr; }));
    run.Step();
    // The launcher lived in the host scene, so its absence shows that the new scene replaced the
    // host and was not added to it.
    EXPECT_EQ(Engine::FindObjectOfType<ZuvFake::GameLauncher>(), nullptr);
    Engine::SceneManager::Unregister("LaunchedScene");
}

// ---------------------------------------------------------------- sample events

TEST(ZuvFakeEventsPusherTest, AssemblesTheFourSampleSets) {
    const std::vector<VEDErire::AnalyticsProperties> sets = ZuvFake::EventsPusher::SampleSets("p-1", "Nick");
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0].size(), 9u);
    // The key is printed on failure, since the values are all alike and would not tell which entry
    // is wrong.
    for (const auto& [key, value] : sets[0]) EXPECT_EQ(value, VEDErire::AnalyticsValue(0)) << key;
    EXPECT_EQ(sets[1].front().first, "Variant");
    EXPECT_EQ(sets[1].front().second, "X001");
    EXPECT_EQ(sets[1].back().second, "On Enter");
    // Entries are checked by position, so the order of properties within a set matters as well as
    // their content.
    EXPECT_EQ(sets[2][0].second, "p-1");
    EXPECT_EQ(sets[2][1].second, "Nick");
    EXPECT_EQ(sets[2][3].second, VEDErire::AnalyticsValue(true));
    EXPECT_EQ(sets[3].size(), 12u);
    EXPECT_EQ(sets[3][1].second, "N/A");
    EXPECT_EQ(sets[3].back().first, "tutorial");
    // The version is a C string, and a plain equality check would compare addresses instead of
    // characters.
    EXPECT_STREQ(ZuvFake::EventsPusher::VERSION, "1.2");
}

}  // namespace
