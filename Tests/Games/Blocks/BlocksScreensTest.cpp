// The block puzzle's window stack: the open names, the back key, the ordered dialogs, the small screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/Screens/OptionScreens.h"
#include "Games/Blocks/Screens/SmallScreens.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Tests/Games/Blocks/BlocksScreensFixture.h"

namespace {

using QNU::UIController;
using QNU::UIExtentions;
using Strings = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests their own suite name.
class BlocksWindowStackTest : public Tests::BlocksScreensTest {};

// Works on a bare UIController instead of the built scene, so the stack starts empty and no screen
// objects take part.
TEST_F(BlocksWindowStackTest, PushKeepsEachNameOncePopLeavesUnknownNamesAndFeedsTheDialogQueue) {
    auto* stack = Engine::GameObject::Create("Stack")->AddComponent<UIController>();
    // The steps run in sequence on one stack, and each row holds the whole stack after its step,
    // so their order matters. Pushing GamePlay again does not move it to the top, and a name can
    // be popped from below the top.
    struct Step {
        const char* op;
        const char* name;
        Strings stack;
    };
    const Step steps[] = {
        {"push", "GamePlay", {"GamePlay"}},
        {"push", "Settings", {"GamePlay", "Settings"}},
        {"push", "GamePlay", {"GamePlay", "Settings"}},
        {"pop", "HomeScreen", {"GamePlay", "Settings"}},
        {"pop", "GamePlay", {"Settings"}},
        {"pop", "Settings", {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.op) + " " + s.name);
        // Wrapped in std::string to compare the text; comparing two const char pointers would
        // compare addresses.
        if (std::string(s.op) == "push")
            stack->Push(s.name);
        else
            stack->Pop(s.name);
        EXPECT_EQ(stack->screenStack, s.stack);
    }
    EXPECT_EQ(stack->Peek(), "");
    // A name the queue holds but the stack does not changes neither.
    stack->orderedPopupStack = {"ConsentSetting"};
    stack->Pop("ConsentSetting");
    EXPECT_EQ(stack->orderedPopupStack, Strings{"ConsentSetting"});

    // Clearing an object's children leaves the object.
    Engine::GameObject* board = Engine::GameObject::Create("Board");
    for (int i = 0; i < 3; ++i) Engine::GameObject::Create("Cell", board->transform());
    UIExtentions::ClearAllChild(board);
    // The child count is read after a frame, so children whose removal waits for the end of the
    // frame are gone by then.
    run.Step();
    EXPECT_EQ(board->transform()->childCount(), 0);
    EXPECT_TRUE(board->activeSelf());
}

TEST_F(BlocksWindowStackTest, APlatformMatchHasOnlyTheGameScreenOnTheStackAndBackDoesNothingThere) {
    UIController* stack = Build();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
    EXPECT_TRUE(stack->IsGamePlay());
    // The fixture sends a press and a release, then waits for the input gate, so the second press
    // further down is not swallowed by a closed gate.
    Back();
    EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
    EXPECT_TRUE(stack->gameScreen->activeSelf());
    EXPECT_FALSE(stack->commonMessageScreen->activeSelf());
    // An empty stack: nothing either.
    stack->screenStack.clear();
    Back();
    EXPECT_TRUE(stack->screenStack.empty());
    EXPECT_FALSE(stack->commonMessageScreen->activeSelf());
}

TEST_F(BlocksWindowStackTest, TheBackKeyActsOnTheTopScreen) {
    UIController* stack = Build();
    ASSERT_NE(stack, nullptr);
    // A screen that can be on top, and whether the back key closes it. The consent and daily
    // reward dialogs ignore the key and must be left by their own means.
    struct Case {
        const char* top;
        bool closes;
    };
    for (const Case& c :
         {Case{"SelectMode", true}, Case{"PauseGame", true}, Case{"Settings", true},
          Case{"SelectLangauge", true}, Case{"ReviewAppScreen", true}, Case{"CommonMessageScreen", true},
          Case{"ConsentSetting", false}, Case{"DailyRewardScreen", false}}) {
        SCOPED_TRACE(c.top);
        Engine::GameObject* screen = stack->ScreenNamed(c.top);
        ASSERT_NE(screen, nullptr);
        UIExtentions::Activate(screen, true);
        // Lets the gate open and animations end before the key is pressed; otherwise a screen
        // could stay open for the wrong reason.
        Settle();
        ASSERT_EQ(stack->Peek(), c.top);
        Back();
        EXPECT_EQ(screen->activeSelf(), !c.closes);
        EXPECT_EQ(stack->Peek() == c.top, !c.closes);
        // A dialog that ignored the key is closed by hand, so the next case again starts with
        // GamePlay alone.
        if (!c.closes) {
            UIExtentions::Deactivate(screen);
            Settle();
        }
        // Empties the dialog queue too, as a name left in it could hold back or reopen a dialog in
        // a later case.
        stack->orderedPopupStack.clear();
        EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
    }
}

TEST_F(BlocksWindowStackTest, TwoBackPressesWithinTheGateCloseOneScreen) {
    UIController* stack = Build();
    UIExtentions::Activate(stack->settingScreen.Get(), true);
    UIExtentions::Activate(stack->selectModeScreen.Get(), true);
    Settle();
    // Passing false skips the wait for the gate, so the second press comes two frames after the
    // first, while the gate is still shut. SelectMode, opened last, closes and Settings stays
    // until the press after Settle.
    Back(false);
    Back(false);
    EXPECT_EQ(stack->screenStack, (Strings{"GamePlay", "Settings"}));
    Settle();
    Back();
    EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
}

TEST_F(BlocksWindowStackTest, BackOnTheHomeScreenAsksBeforeTheAppGoesToTheBackground) {
    UIController* stack = Build();
    // Loads the English tag table before the dialog is opened, as the checks below compare its
    // translated texts.
    Texts();
    // Takes GamePlay off the stack first, so HomeScreen is the top name that the back key acts on.
    UIExtentions::Deactivate(stack->gameScreen.Get());
    UIExtentions::Activate(stack->homeScreen.Get(), true);
    Settle();
    Back();
    ASSERT_EQ(stack->Peek(), "CommonMessageScreen");
    auto* messages = stack->commonMessageScreen->GetComponent<QNU::CommonMessageScreen>();
    // "No" stands on the positive button, "Yes" on the negative; the confirm button hides.
    EXPECT_EQ(messages->txtTitle->text(), "Quit");
    EXPECT_EQ(messages->txtDescription->text(), "Do you want to leave the game?");
    EXPECT_FALSE(messages->btnConfirm->gameObject()->activeSelf());
    // Reads a button's caption from the Text on its child named Label.
    auto caption = [](Engine::Button* b) {
        return b->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>()->text();
    };
    EXPECT_EQ(caption(messages->btnPositive.Get()), "No");
    EXPECT_EQ(caption(messages->btnNegative.Get()), "Yes");

    // No: the dialog closes and the app stays.
    messages->btnPositive->onClick.Invoke();
    Settle();
    EXPECT_EQ(stack->Peek(), "HomeScreen");
    // A full second is longer than the delay used by the Yes answer, so a wrongly scheduled move
    // to the background would have been recorded by now.
    run.RunFor(1.0);
    EXPECT_TRUE(Engine::AppActivity::recorded().empty());

    // Yes: half a second later the app goes to the background, nothing more.
    Back();
    ASSERT_EQ(stack->Peek(), "CommonMessageScreen");
    messages->btnNegative->onClick.Invoke();
    // Nothing may be recorded right after the press; 0.6 seconds later exactly one call must be
    // there.
    EXPECT_TRUE(Engine::AppActivity::recorded().empty());
    run.RunFor(0.6);
    EXPECT_EQ(Engine::AppActivity::recorded(),
              std::vector<Engine::AppActivity::Call>{Engine::AppActivity::Call::MoveTaskToBack});
    EXPECT_EQ(stack->Peek(), "HomeScreen");
}

TEST_F(BlocksWindowStackTest, AMessageShowsOnlyItsConfirmButtonWhichClosesIt) {
    UIController* stack = Build();
    Texts();
    stack->ShowMessage("Saved", "Your progress is kept.");
    ASSERT_EQ(stack->Peek(), "CommonMessageScreen");
    auto* messages = stack->commonMessageScreen->GetComponent<QNU::CommonMessageScreen>();
    EXPECT_EQ(messages->txtTitle->text(), "Saved");
    EXPECT_EQ(messages->txtDescription->text(), "Your progress is kept.");
    EXPECT_TRUE(messages->btnConfirm->gameObject()->activeSelf());
    EXPECT_FALSE(messages->btnPositive->gameObject()->activeSelf());
    EXPECT_FALSE(messages->btnNegative->gameObject()->activeSelf());
    EXPECT_EQ(
        messages->btnConfirm->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>()->text(),
        "OK");
    messages->btnConfirm->onClick.Invoke();
    // Checked with no frame in between: a screen without a close animation leaves the stack within
    // the call.
    EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
    // A new dialog takes its captions from the tag table.
    QNU::CommonDialogueInfo info;
    EXPECT_EQ(info.txtConfirmButtonText, "OK");
    EXPECT_EQ(info.txtPositiveButtonText, "Yes");
    EXPECT_EQ(info.messageType, QNU::CommonDialogueMessageType::Info);
}

TEST_F(BlocksWindowStackTest, TheDailyRewardAskedForDuringTheConsentShowsOnlyOnceTheConsentCloses) {
    UIController* stack = Build();
    // Both dialogs enter orderedPopupStack in the order they were asked for, and the one at the
    // front is shown. The reward therefore waits, inactive, behind the consent.
    stack->ShowConsentDialogue();
    stack->ShowDailyRewardsPopup();
    EXPECT_TRUE(stack->consentScreen->activeSelf());
    EXPECT_FALSE(stack->dailyRewardScreen->activeSelf());
    EXPECT_EQ(stack->orderedPopupStack, (Strings{"ConsentSetting", "DailyRewardScreen"}));
    Settle();
    // Closing the consent removes it from the queue and opens the next dialog in the same call,
    // which is why the checks follow without a frame.
    UIExtentions::Deactivate(stack->consentScreen.Get());
    EXPECT_TRUE(stack->dailyRewardScreen->activeSelf());
    EXPECT_EQ(stack->orderedPopupStack, Strings{"DailyRewardScreen"});
    EXPECT_EQ(stack->Peek(), "DailyRewardScreen");
    // The consent screen, once made, asks for the data settings row from then on.
    EXPECT_EQ(Engine::Preferences::GetInt("ConsentRequired"), 1);
}

TEST_F(BlocksWindowStackTest, AScreenWithACloseAnimationStaysTheTopForItsThreeTenths) {
    UIController* stack = Build();
    Engine::GameObject* settings = stack->settingScreen.Get();
    // A minimal controller with a Close state gives this screen a closing phase. Its states need
    // no motion, since the test looks at timing and not at movement.
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    Engine::AnimatorControllerLayer& layer = controller->AddLayer("Base");
    layer.AddState("Idle");
    layer.AddState("Close");
    settings->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    UIExtentions::Activate(settings, true);
    Settle();
    UIExtentions::Deactivate(settings);
    // At 0.2 seconds the screen is still closing and must remain active and on top; at 0.4 the 0.3
    // seconds are over and both have changed.
    run.RunFor(0.2);
    EXPECT_EQ(stack->Peek(), "Settings");
    EXPECT_TRUE(settings->activeSelf());
    run.RunFor(0.2);
    EXPECT_EQ(stack->Peek(), "GamePlay");
    EXPECT_FALSE(settings->activeSelf());
}

TEST_F(BlocksWindowStackTest, TheTipBubbleStaysOffTheStackAndTheTimeTipsRunOnce) {
    UIController* stack = Build();
    Texts();
    auto* tip = stack->tipView->GetComponent<QNU::TipView>();
    stack->ShowTimeModeTip();
    EXPECT_TRUE(stack->tipView->activeSelf());
    EXPECT_EQ(tip->txtTip->text(), "Clear lines to win more time.");
    EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
    // The time tips sit at y = -350 and the bomb tip at 520, so one bubble is moved according to
    // the tip it shows.
    EXPECT_EQ(tip->tipContent->anchoredPosition().y, -350);
    // The second text replaces the first about five seconds in, just before this point.
    run.RunFor(5.1);
    EXPECT_EQ(tip->txtTip->text(), "When the clock runs out, the game ends.");
    EXPECT_EQ(Engine::Preferences::GetInt(UIController::TIME_TIP_KEY), 1);
    // The first tip's hide was called off by the second; the second goes after its 7 s.
    run.RunFor(6.8);
    // About 11.9 seconds have passed. The first tip's own hide would have fallen at 7, while the
    // second, begun near 5, lasts until about 12.
    EXPECT_TRUE(stack->tipView->activeSelf());
    run.RunFor(0.6);
    EXPECT_FALSE(stack->tipView->activeSelf());
    // The stored TIME_TIP_KEY turns this second request into nothing, whereas the bomb tip below
    // still shows.
    stack->ShowTimeModeTip();
    EXPECT_FALSE(stack->tipView->activeSelf());
    stack->ShowBombPlaceTip();
    EXPECT_EQ(tip->txtTip->text(), "Clear the bomb's line before its count reaches zero.");
    EXPECT_EQ(tip->tipContent->anchoredPosition().y, 520);
}

TEST_F(BlocksWindowStackTest, HomeModesAndPauseLeadThroughTheStack) {
    UIController* stack = Build();
    QNU::GamePlayUI* match = UIController::Match();
    ASSERT_NE(match, nullptr);
    std::vector<bool> pauses;
    // The event is static and the listener holds a reference to the local vector, so its id is
    // kept and the listener removed before the test ends.
    const auto listen =
        QNU::GamePlayUI::OnGamePausedEvent.Add([&](QNU::GameMode, bool paused) { pauses.push_back(paused); });

    // The pause screen rests the game while it shows; Home leads back to the home screen.
    UIExtentions::Activate(stack->pauseGameScreen.Get(), true);
    auto* pause = stack->pauseGameScreen->GetComponent<QNU::PauseGame>();
    pause->OnHomeButtonPressed();
    run.RunFor(0.5);
    // Showing the pause screen reports true and leaving it through Home reports false, so the game
    // is not left paused behind the home screen.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(stack->screenStack, Strings{"HomeScreen"});
    EXPECT_FALSE(stack->gameScreen->activeSelf());

    // Play, then Timed: the first start stores that the tutorial was seen (it is off in the settings).
    auto* home = stack->homeScreen->GetComponent<QNU::HomeScreen>();
    home->OnPlayButtonPressed();
    EXPECT_EQ(stack->Peek(), "SelectMode");
    // Play has just gone through the input gate; without this wait the mode button could be
    // refused.
    Settle();
    const int before = presses;
    stack->selectModeScreen->GetComponent<QNU::SelectMode>()->OnModeButtonPressed(QNU::GameMode::Timed);
    // Starting a mode from here runs the press effect twice, so the count is compared with its
    // value just before the call.
    EXPECT_EQ(presses, before + 2);
    EXPECT_EQ(match->currentGameMode, QNU::GameMode::Timed);
    EXPECT_TRUE(stack->gameScreen->activeSelf());
    EXPECT_FALSE(stack->homeScreen->activeSelf());
    EXPECT_EQ(stack->Peek(), "GamePlay");
    EXPECT_EQ(Engine::Preferences::GetInt(UIController::TUTORIAL_SHOWN_KEY), 1);
    QNU::GamePlayUI::OnGamePausedEvent.Remove(listen);
}

TEST_F(BlocksWindowStackTest, ButtonsPassTheGateOnceWithinAQuarterSecond) {
    UIController* stack = Build();
    UIExtentions::Activate(stack->selectModeScreen.Get(), true);
    UIExtentions::Activate(stack->settingScreen.Get(), true);
    Settle();
    auto* settings = stack->settingScreen->GetComponent<QNU::SettingsScreen>();
    auto* modes = stack->selectModeScreen->GetComponent<QNU::SelectMode>();
    // Both close calls come with no frame between them. The first closes Settings and shuts the
    // gate; the second is refused, gives no press effect and leaves SelectMode open. After 0.4
    // seconds the same call goes through.
    settings->OnCloseButtonPressed();
    modes->OnCloseButtonPressed();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(stack->screenStack, (Strings{"GamePlay", "SelectMode"}));
    Settle();
    modes->OnCloseButtonPressed();
    EXPECT_EQ(stack->screenStack, Strings{"GamePlay"});
}

TEST_F(BlocksWindowStackTest, TheFreePlayGameOverNamesItsCauseAndKeepsTheBest) {
    UIController* stack = Build();
    Texts();
    auto* over = stack->gameOverScreen->GetComponent<QNU::GameOver>();
    int best = 1500;
    // These static hooks stand in for the stored best score and refer to the local variable best,
    // so they are cleared at the end of the test, before best goes out of scope.
    QNU::GameOver::getBestScore = [&](QNU::GameMode) { return best; };
    QNU::GameOver::setBestScore = [&](int score, QNU::GameMode) { best = score; };
    UIExtentions::Activate(stack->gameOverScreen.Get(), true);
    // The cases share one best score, so their order matters: 2345 beats 1500 and stays the best
    // for the two scores of 100 that follow. Reason 7 lies outside the tested range 0 to 2 and
    // falls back to the same title as 2.
    struct Case {
        int reason;
        int score;
        const char* title;
        const char* shownBest;
    };
    for (const Case& c :
         {Case{0, 1200, "No room left!", "1,500"}, Case{1, 2345, "Time's up!", "2,345"},
          Case{2, 100, "The bomb went off!", "2,345"}, Case{7, 100, "The bomb went off!", "2,345"}}) {
        SCOPED_TRACE(c.reason);
        over->SetGameData(static_cast<QNU::GameOverReason>(c.reason), c.score, 4, QNU::GameMode::Classic);
        EXPECT_EQ(over->txtGameOveTitle->text(), c.title);
        EXPECT_EQ(over->txtBestScore->text(), c.shownBest);
    }
    EXPECT_EQ(over->txtScore->text(), "100");
    // The fixture deleted the stored id, and each of the four SetGameData calls raised it by one.
    // The reward of 4 further down comes instead from the four lines passed in the last call.
    EXPECT_EQ(over->gameOverId, 4);
    EXPECT_EQ(Engine::Preferences::GetInt("gameOverId"), 4);
    // One gem per line by the shipped settings.
    EXPECT_EQ(over->rewardAmount, 4);
    EXPECT_FALSE(over->rewardAnimation->activeSelf());
    // The reward animation starts with a delay: it is still off right after the data is set and on
    // within 1.1 seconds.
    run.RunFor(1.1);
    EXPECT_TRUE(over->rewardAnimation->activeSelf());
    QNU::GameOver::getBestScore = nullptr;
    QNU::GameOver::setBestScore = nullptr;
}

TEST_F(BlocksWindowStackTest, TheInGameMessageGrowsHoldsAndShrinksBackToNothing) {
    Build();
    Engine::GameObject* holder = QNU::InGameMessage::PlaceholderTemplate();
    auto* message = holder->GetComponent<QNU::InGameMessage>();
    Texts();
    message->ShowMessage(QNU::GameOverReason::TIME_OVER);
    EXPECT_EQ(message->txtMessageText->text(), "Time's up!");
    // The view starts at scale 0, has its full size by 0.5 seconds and is back near 0 at 1.5. It
    // is shrunk, not deactivated, so it still counts as active at the end.
    EXPECT_EQ(message->messageView->transform()->localScale().x, 0);
    run.RunFor(0.5);
    EXPECT_NEAR(message->messageView->transform()->localScale().x, 1, 1e-4);
    run.RunFor(1.0);
    EXPECT_TRUE(message->messageView->activeSelf());
    EXPECT_NEAR(message->messageView->transform()->localScale().x, 0, 1e-4);
    EXPECT_STREQ(QNU::InGameMessage::GetRescueReason(QNU::GameOverReason::GRID_FILLED),
                 "txtGameOver_gridfull");
}

}  // namespace
