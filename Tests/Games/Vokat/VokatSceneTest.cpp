#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Vokat/Models/BoosterData.h"
#include "Games/Vokat/ZuvConnection.h"
#include "Tests/Games/Vokat/VokatSceneFixture.h"

namespace {

using VEDErire::ZuvRandom;
using VOKAT::State;

class VokatSceneTest : public Tests::VokatSceneFixture {};

// Alone, the match plays through with "TEST" texts and reaches nothing of the platform.
TEST_F(VokatSceneTest, StandAloneAMatchPlaysThroughWithTestTextsAndNothingSent) {
    Start(false);
    EXPECT_FALSE(start->gameObject()->activeSelf());
    const std::string answer = Answer();
    // A wrong word, erased in part and typed again, then the answer.
    Tap("SLATX-E");
    EXPECT_EQ(RowText(0), "SLATE");
    Tap("*");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(scene.game->AttemptsUsed, answer == "SLATE" ? 0 : 1);
    Tap(answer + "*");
    ASSERT_TRUE(Settled());
    ASSERT_GE(scene.game->PanelScores.size(), 1u);
    EXPECT_EQ(scene.game->PanelScores.back().Word, answer);
    EXPECT_TRUE(scene.game->PanelScores.back().IsSolved);
    // A fresh panel has slid in: an empty first row.
    EXPECT_EQ(RowText(0), ".....");
    EXPECT_NE(Answer(), answer);

    runner.RunFor(181, 0.25);
    ASSERT_EQ(scene.states->CurrentState(), State::GameOver);
    auto* results = Named<VOKAT::GameOverView>();
    ASSERT_TRUE(results->IsShown());
    EXPECT_EQ(results->Rows().size(), scene.game->PanelScores.size());
    EXPECT_EQ(results->_title->text(), "TEST");
    ui.Click(results->_sendScoreButton->gameObject());
    ui.Click(results->_sendScoreButton->gameObject());
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_TRUE(results->IsShown());
}

// The draws of a match: the seed while Main wakes, the music track when the audio starts, then
// the 500 answers when the list is in, and two for the booster's press.
TEST_F(VokatSceneTest, AMatchDrawsTheMusicThenTheAnswersFromTheSeed) {
    Build(true);
    EXPECT_EQ(platform->seedRequests, 1);
    ASSERT_TRUE(runner.StepUntil([&] { return scene.game->HasPanel(); }, 10));
    const std::vector<std::string> drawn = scene.dictionary->GeneratedMatchWords();
    ASSERT_EQ(drawn.size(), 500u);

    std::vector<std::string> candidates;
    for (const std::string& w : scene.dictionary->PlayableWords().words)
        if (w.size() == 5) candidates.push_back(w);
    // The shared source as the match left it after its answers.
    auto replay = [&] {
        ZuvRandom::InitState(platform->seed);
        ZuvRandom::Range(0, 2);
        std::vector<std::string> out;
        while (out.size() < 500) {
            const std::string& w = candidates[static_cast<std::size_t>(
                ZuvRandom::Range(0, static_cast<int>(candidates.size())))];
            if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
        }
        return out;
    };
    EXPECT_EQ(drawn, replay());
    // No download address: each list is the built-in one.
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "ERROR GETTING VOKAT WORDS"));

    // Then two draws for the booster's press, the second one the place; nothing draws between.
    ZuvRandom::Range(0, 5);
    const int place = ZuvRandom::Range(0, 5);
    const int after = ZuvRandom::Range(0, 1 << 30);
    replay();
    ui.Click(start->_button->gameObject());
    runner.RunFor(1);
    Named<VOKAT::BoosterButtonView>()->_boosterCallback(VOKAT::BoosterId::GoldBall);
    EXPECT_EQ(scene.game->CurrentWordAttempt().GetLetterState(place), VOKAT::LetterState::Correct);
    EXPECT_EQ(ZuvRandom::Range(0, 1 << 30), after);
}

// The bridge: the first panel sends the first-move marker and begins the recording, each check
// the score already settled, a pause pauses; the results send the final score and the send
// button, pressed twice, ends the match once.
TEST_F(VokatSceneTest, TheBridgeReportsEachCheckAndTheSendButtonEndsTheMatchOnce) {
    Start(true);
    ASSERT_EQ(platform->runningScores, std::vector<float>{-1});
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"begin"});
    Tap(Answer() + "*");
    ASSERT_EQ(platform->runningScores.size(), 2u);
    EXPECT_EQ(platform->runningScores[1], 10000);
    ASSERT_TRUE(Settled());

    ui.Click(Named<VOKAT::TopBarView>()->_pauseButton->gameObject());
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
    EXPECT_TRUE(Named<VOKAT::PauseView>()->IsShown());
    scene.states->BackPlay();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "pause", "resume"}));

    scene.states->RequestPause();
    scene.states->GameOver();
    EXPECT_EQ(recorder.calls.back(), "end");
    ASSERT_EQ(platform->finalScores, std::vector<float>{10000});
    auto* results = Named<VOKAT::GameOverView>();
    runner.Steps(30);
    // One solved panel and the open one.
    ASSERT_EQ(results->Rows().size(), 2u);
    EXPECT_EQ(results->Rows()[1]->_scoreValue->text(), "0");
    ui.Click(results->_sendScoreButton->gameObject());
    ui.Click(results->_sendScoreButton->gameObject());
    EXPECT_EQ(platform->gameEnds, std::vector<float>{10000});
}

// Before the list is in there is no panel: the booster refuses the press as during an
// animation, and stays usable; once the panel exists it reveals one letter and is spent.
TEST_F(VokatSceneTest, TheBoosterRefusesAPressBeforeTheFirstPanel) {
    Build(true);
    auto* booster = Named<VOKAT::BoosterButtonView>();
    ASSERT_FALSE(scene.game->HasPanel());
    // The button's press, within the frame: a pointer's click would take frames, and the list with them.
    ASSERT_TRUE(booster->_boosterCallback);
    booster->_boosterCallback(VOKAT::BoosterId::GoldBall);
    EXPECT_TRUE(booster->Usable());
    EXPECT_FALSE(scene.boosters->IsBoosterActive());
    EXPECT_TRUE(runner.Logged(Engine::LogType::Log, "Panel animation running"));

    ASSERT_TRUE(runner.StepUntil([&] { return scene.game->HasPanel(); }, 10));
    ui.Click(start->_button->gameObject());
    ui.Click(booster->_button->gameObject());
    EXPECT_FALSE(booster->Usable());
    int revealed = -1;
    for (int i = 0; i < 5; ++i)
        if (scene.game->CurrentWordAttempt().GetLetterState(i) == VOKAT::LetterState::Correct) revealed = i;
    ASSERT_GE(revealed, 0);
    runner.RunFor(0.5);
    EXPECT_FALSE(scene.boosters->IsBoosterActive());
    EXPECT_EQ(Grid()->Cell(0, revealed)->GetLetterState(), VOKAT::LetterState::Correct);
    // Its key turned found at once.
    const char16_t letter = scene.game->CurrentWordAttempt().Letters[static_cast<std::size_t>(revealed)];
    EXPECT_EQ(Named<VOKAT::KeyBoardView>()->Key(letter)->View()->State(), VOKAT::LetterState::Correct);
}

// The clock: the banners at two minutes and one minute left, each once; the alarm at ten seconds,
// red and pulsing; the label 0:00:00 at the end.
TEST_F(VokatSceneTest, TheClockAnnouncesTheMinutesLeftAndSoundsTheTenSecondAlarm) {
    Build(false);
    auto* bar = Named<VOKAT::TopBarView>();
    EXPECT_EQ(bar->_timeTxt->text(), "3:00:00");
    Start(false);
    runner.RunFor(169, 0.25);
    EXPECT_EQ(messages, (std::vector<std::string>{"2 TEST", "1 TEST"}));
    EXPECT_EQ(bar->_timeTxt->color(), bar->_originalTimerColor);
    EXPECT_FALSE(bar->Pulsing());
    runner.RunFor(1.5, 0.25);
    EXPECT_EQ(bar->_timeTxt->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(bar->Pulsing());
    runner.RunFor(10, 0.25);
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    EXPECT_EQ(bar->_timeTxt->text(), "0:00:00");
    EXPECT_FALSE(bar->Pulsing());
}

// A restore from the server jumps the clock and the score; from 30 s to 5 s it sounds the alarm.
TEST_F(VokatSceneTest, ARestoreSetsTheClockAndScoreAndSoundsTheAlarmToo) {
    Start(false);
    auto* bar = Named<VOKAT::TopBarView>();
    runner.RunFor(150, 0.25);
    ASSERT_FALSE(bar->Pulsing());
    VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Invoke(5, 1234);
    EXPECT_TRUE(bar->Pulsing());
    EXPECT_EQ(bar->_timeTxt->text(), "0:05:00");
    EXPECT_EQ(bar->_scoreTxt->text(), "1234");
    EXPECT_EQ(scene.game->TotalScore, 0);
    runner.RunFor(6, 0.25);
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
}

// The clock runs on in the pause; when it expires there, the match ends as soon as play is back.
TEST_F(VokatSceneTest, ExpiryDuringThePauseEndsTheMatchOnceBackInPlay) {
    Start(false);
    scene.states->RequestPause();
    runner.RunFor(181, 0.25);
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
    EXPECT_EQ(Named<VOKAT::TopBarView>()->_timeTxt->text(), "0:00:00");
    scene.states->BackPlay();
    runner.Step();
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
}

// A restored score of minus one (the start marker) shows as it is; the next solved panel shows 0
// at once and counts on from its own points.
TEST_F(VokatSceneTest, ARestoredStartMarkerGivesWayToTheNextPanelsPoints) {
    Start(false);
    auto* bar = Named<VOKAT::TopBarView>();
    VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Invoke(170, -1);
    EXPECT_EQ(bar->_scoreTxt->text(), "-1");
    Tap(Answer() + "*");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(bar->_scoreTxt->text(), "0");
    EXPECT_EQ(bar->TotalAccumulatedScore(), 10000);
    Tap(Answer() + "*");
    ASSERT_TRUE(Settled());
    runner.RunFor(3);
    EXPECT_EQ(bar->_scoreTxt->text(), "20000");
}

// A scene that holds the platform's tutorial manager is a tutorial run: the bridge seeds nothing
// and reports nothing.
TEST_F(VokatSceneTest, ATutorialRunLeavesTheBridgeInert) {
    Engine::GameObject::Create("Tutorial")->AddComponent<Kits::GameTutorialManager>();
    Start(true);
    EXPECT_EQ(platform->seedRequests, 0);
    Tap(Answer() + "*");
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(scene.bridge->IsRecording());
}

// The restore subscription ends with the scene: a later restore reaches nothing.
TEST_F(VokatSceneTest, TheRestoreSubscriptionEndsWithTheScene) {
    runner.LoadScene("VokatSceneOnce", [](Engine::Scene&) { VOKAT::BuildVokatScene(); });
    ASSERT_NE(Named<VOKAT::TopBarView>(), nullptr);
    runner.LoadScene("EmptyAfterVokat", [](Engine::Scene&) {});
    EXPECT_EQ(Named<VOKAT::TopBarView>(), nullptr);
    VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Invoke(5, 1234);
    SUCCEED();
}

// A tap on a cell moves the cursor there and shows it selected; typing then overwrites it.
TEST_F(VokatSceneTest, ATapOnACellMovesTheCursor) {
    Start(false);
    Tap("ABCD");
    ui.Click(Grid()->Cell(0, 1)->View()->gameObject());
    EXPECT_EQ(scene.game->CurrentWordAttempt().WriteIndex, 1);
    EXPECT_EQ(Grid()->Cell(0, 1)->View()->_letterBox->color(), Grid()->Cell(0, 1)->View()->_selected);
    Tap("X");
    EXPECT_EQ(RowText(0), "AXCD.");
    Tap("*");
    runner.Step();
    EXPECT_EQ(messages.back(), "TEST");
    EXPECT_EQ(scene.game->AttemptsUsed, 0);
}

// A key keeps the best state its letter reached: found beats elsewhere beats absent; a new panel
// fades it back.
TEST(KeyColours, AKeyKeepsTheBestStateItsLetterReached) {
    Tests::FrameRunner runner;
    using VOKAT::LetterState;
    struct Case {
        std::vector<LetterState> marks;
        LetterState shown;
    };
    const std::vector<Case> cases = {
        {{LetterState::Present, LetterState::Correct}, LetterState::Correct},
        {{LetterState::Correct, LetterState::Incorrect}, LetterState::Correct},
        {{LetterState::Correct, LetterState::Present}, LetterState::Correct},
        {{LetterState::Present, LetterState::Incorrect}, LetterState::Present},
        {{LetterState::Incorrect, LetterState::Present}, LetterState::Present},
        {{LetterState::Incorrect}, LetterState::Incorrect},
    };
    for (const Case& c : cases) {
        Engine::GameObject* key = Engine::GameObject::CreateUI("KeyA", nullptr);
        key->AddComponent<Engine::Image>();
        key->AddComponent<Engine::Button>();
        auto* view = key->AddComponent<VOKAT::LetterButtonView>();
        view->Setup(u'A');
        for (LetterState mark : c.marks) view->UpdateKeyColor(mark);
        EXPECT_EQ(view->State(), c.shown);
        const Engine::Color expected = c.shown == LetterState::Correct   ? view->_correctColor
                                       : c.shown == LetterState::Present ? view->_presentColor
                                                                         : view->_absentColor;
        EXPECT_EQ(view->_buttonImage->color(), expected);
        view->ResetColor();
        runner.RunFor(0.2);
        EXPECT_EQ(view->State(), LetterState::None);
        EXPECT_EQ(view->_buttonImage->color(), view->_defaultColor);
    }
}

}  // namespace
